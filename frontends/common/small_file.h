// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a small text file the player (or anyone) can put in the game's way: the settings file,
// the pad mappings. Whatever stands at the name, the game never waits on it and never takes in
// more than such a file can sensibly hold.
#include <cstddef>
#include <filesystem>

#include "platform/api/settings_storage.h"

namespace quillox {

// Reads `file` only if it is a regular file of at most `maxBytes`; anything else at that name (a
// folder, a pipe, a device, an unreadable or bigger file) is reported unreadable, with the file's
// name in the reason, and never read. A pipe nobody writes to never stalls the caller.
StoredText ReadSmallRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace quillox
