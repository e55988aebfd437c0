// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace quillox {

// Walks the path from its start down, so that each parent exists before its child is made, and
// stops at the first folder that cannot be made; those made before it stay.
bool MakePrivateFolders(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    struct stat info {};
    // Folders already there keep their mode.
    if (::stat(made.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (::mkdir(made.c_str(), 0700) == 0) {
      ::chmod(made.c_str(), 0700);  // whatever the umask
    } else if (errno != EEXIST) {
      error = made.string() + ": cannot make the folder: " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace quillox
