// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's folders in the player's home (settings, cache) hold the player's own things.
#include <filesystem>
#include <string>

namespace quillox {

// Makes `folder` and whichever of its parents are missing, readable by the player alone; false
// with the reason in `error` when one cannot be made.
bool MakePrivateFolders(const std::filesystem::path& folder, std::string& error);

}  // namespace quillox
