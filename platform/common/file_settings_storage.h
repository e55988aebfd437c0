#pragma once
// The settings file on disk: Quillox.ini in the game's configuration folder.
#include <filesystem>

#include "platform/api/settings_storage.h"

namespace quillox {

// $XDG_CONFIG_HOME/Voxmarra, or ~/.config/Voxmarra when that is unset or not absolute.
std::filesystem::path DefaultConfigFolder();

class FileSettingsStorage : public SettingsStorage {
 public:
  // The file Quillox.ini in `folder`. The folder is made when the file is first read (a folder
  // that cannot be made leaves a storage whose reads give nothing and whose writes fail).
  explicit FileSettingsStorage(std::filesystem::path folder);

  std::optional<std::string> Read() override;
  // The new text is written beside the old file, flushed to disk and renamed over it.
  bool Replace(std::string_view text, std::string& error) override;

  const std::filesystem::path& FilePath() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace quillox
