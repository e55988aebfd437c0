// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/player_data_files.h"

namespace quillox {

// Builds the path of a player data folder from environment values and tests the names of files
// kept there. Null, empty and relative values are passed over; nothing is looked up or created on
// disk.
std::optional<std::filesystem::path> PlayerDataFolderFrom(const char* xdgDataHome, const char* home,
                                                          std::string_view folder) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
    return std::filesystem::path(xdgDataHome) / "Quillox" / folder;
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "share" / "Quillox" / folder;
  return std::nullopt;
}

bool PlainTextFileName(std::string_view name) {
  constexpr std::string_view kExtension = ".txt";
  // The size test comes first: it refuses a bare ".txt" and keeps front() and the substr start
  // valid for shorter names.
  return name.size() > kExtension.size() && name.front() != '.' &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
         name.substr(name.size() - kExtension.size()) == kExtension;
}

}  // namespace quillox
