// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where level packs are found and kept: the packs the install ships (read only), the player's own
// folder (where the editor saves), and a file named on the command line. The window keeps the
// player's packs in $XDG_DATA_HOME/Quillox/levels; tests keep them in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/settings_storage.h"

namespace quillox {

// A shelf never reads a file bigger than a pack may be (media/level_pack.h's kMaxPackBytes).
inline constexpr std::size_t kMaxShelfFileBytes = 1024 * 1024;

enum class PackOrigin : uint8_t {
  kBuiltIn,      // the fifty levels the program carries (never on a shelf: the game adds it)
  kShipped,      // the install's data folder: read only
  kPlayer,       // the player's levels folder: the editor saves here
  kCommandLine,  // named for this run
};

// One file on the shelf, read: `content` holds its text, or why it could not be read (a file
// over the pack size limit is not read at all).
struct ShelfFile {
  std::string path;  // as the player would find it, for the lines that name a bad pack
  PackOrigin origin = PackOrigin::kPlayer;
  StoredText content;
};

class LevelShelf {
 public:
  virtual ~LevelShelf() = default;

  // Every pack file: the command line's first, then the shipped ones, then the player's, each
  // folder's in the order of their names.
  virtual std::vector<ShelfFile> List() = 0;

  // Stores `text` as `fileName` (a plain name ending in ".txt", no folder) in the player's
  // folder, made if missing, as one step: a crash leaves the old file or the new one. Returns
  // false with a reason in `error` when it could not; `savedPath` says where it went.
  virtual bool Save(std::string_view fileName, std::string_view text, std::string& savedPath,
                    std::string& error) = 0;
};

}  // namespace quillox
