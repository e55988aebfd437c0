// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replays as files in one folder: the player's $XDG_DATA_HOME/Quillox/replays, or a folder of the
// simulator's or the tests' own.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/replay_shelf.h"

namespace quillox {

// $XDG_DATA_HOME/Quillox/replays, or $HOME/.local/share/Quillox/replays when that is unset or not
// absolute; nothing when neither names an absolute folder.
std::optional<std::filesystem::path> PlayerReplaysFolderFrom(const char* xdgDataHome,
                                                             const char* home);

class FileReplayShelf : public ReplayShelf {
 public:
  // No folder: nothing is listed and nothing can be saved.
  explicit FileReplayShelf(std::optional<std::filesystem::path> folder);

  // The folder's regular files with plain "NAME.txt" names, by name; nothing when the folder is
  // missing.
  std::vector<std::string> List() override;
  // A regular file of at most kMaxReplayShelfBytes, else why it was not read.
  StoredText Read(std::string_view name) override;
  // Refuses any name but a plain "NAME.txt" (no '/', not starting with '.'); makes the folder,
  // readable by the player alone, and replaces the file as one step.
  bool Save(std::string_view name, std::string_view text, std::string& error) override;
  void Remove(std::string_view name) override;

 private:
  std::optional<std::filesystem::path> folder_;
};

}  // namespace quillox
