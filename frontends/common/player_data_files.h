// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own data folders ($XDG_DATA_HOME/Quillox/...) and the names the game keeps files
// under in them: the level packs' and the replays'.
#include <filesystem>
#include <optional>
#include <string_view>

namespace quillox {

// $XDG_DATA_HOME/Quillox/`folder`, or $HOME/.local/share/Quillox/`folder` when that is unset or
// not absolute; nothing when neither names an absolute folder.
std::optional<std::filesystem::path> PlayerDataFolderFrom(const char* xdgDataHome, const char* home,
                                                          std::string_view folder);

// A plain "NAME.txt": no folder in it, no hidden file, nothing that could lead out of the folder.
bool PlainTextFileName(std::string_view name);

}  // namespace quillox
