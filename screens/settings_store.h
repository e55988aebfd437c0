#pragma once
// The settings file: the folder Voxmarra under the user's configuration folder holds
// Quillox.ini, a "[Quillox]" line followed by name=value lines in UTF-8.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillox {

class SettingsStore {
 public:
  // The store in `folder`, which is created if missing (a folder that cannot be made leaves a
  // store whose reads give nothing and whose writes fail).
  explicit SettingsStore(std::filesystem::path folder);
  // $XDG_CONFIG_HOME/Voxmarra, or ~/.config/Voxmarra when that is unset or not absolute.
  static std::filesystem::path DefaultFolder();

  // Every value of the section, by lower-cased name; empty when the file or section is missing.
  std::map<std::string, std::string> ReadSection() const;
  // Replaces the file with these values, in this order. The new file is written beside the old
  // one, flushed to disk and renamed over it, so a crash leaves the old file or the new one,
  // never half of one. Returns false with a reason in `error`.
  bool WriteSection(const std::vector<std::pair<std::string, std::string>>& values,
                    std::string& error) const;

  const std::filesystem::path& FilePath() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

// Parses the text of a settings file: the name=value lines of the "[Quillox]" section (any
// letter case), names lower-cased, values exactly as written. Later duplicates win.
std::map<std::string, std::string> ParseSettingsSection(std::string_view text);

}  // namespace quillox
