// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level packs in folders: the ones the install ships (read only), the player's own in
// $XDG_DATA_HOME/Quillox/levels, and a file named on the command line.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/api/level_shelf.h"

namespace quillox {

// $XDG_DATA_HOME/Quillox/levels, or $HOME/.local/share/Quillox/levels when that is unset or not
// absolute; nothing when neither names an absolute folder.
std::optional<std::filesystem::path> PlayerLevelsFolderFrom(const char* xdgDataHome,
                                                            const char* home);

// The shipped packs' folder beside the program: share/games/quillox/levels under the install's
// prefix, whether the program sits in <prefix>/bin or <prefix>/games; in a build tree, where the
// build copies them, the same folder beside the program.
std::filesystem::path ShippedLevelsFolder(const std::filesystem::path& programFolder);

// One pack file read as the shelf reads it, named `shownPath` for the player: a regular file of
// at most kMaxPackBytes, else the reason (without the name) why it was not read.
ShelfFile ReadShelfFile(const std::filesystem::path& file, std::string shownPath,
                        PackOrigin origin);

class FileLevelShelf : public LevelShelf {
 public:
  // The folders to list (a missing one holds nothing); no player folder: nothing can be saved.
  FileLevelShelf(std::filesystem::path shippedFolder,
                 std::optional<std::filesystem::path> playerFolder,
                 std::optional<std::filesystem::path> commandLineFile = std::nullopt);

  // The command line's file, then each folder's *.txt files in the order of their names.
  std::vector<ShelfFile> List() override;
  // Refuses any name but a plain "NAME.txt" (no '/', not starting with '.'); makes the player's
  // folder, readable by the player alone, and replaces the file as one step.
  bool Save(std::string_view fileName, std::string_view text, std::string& savedPath,
            std::string& error) override;

 private:
  std::filesystem::path shippedFolder_;
  std::optional<std::filesystem::path> playerFolder_;
  std::optional<std::filesystem::path> commandLineFile_;
};

// The window's shelf: the folders of this install and this player, and `commandLineFile` when
// the player named one.
FileLevelShelf OpenPlayerShelf(std::optional<std::filesystem::path> commandLineFile);

}  // namespace quillox
