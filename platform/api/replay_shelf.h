// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where finished games are kept to be watched again. The window keeps them as files in
// $XDG_DATA_HOME/Quillox/replays, the browser the same files in its storage; the simulator and
// the tests in memory or a folder of their own.
// The game names the files (core/replay_keeping.h) and decides which to keep.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/settings_storage.h"

namespace quillox {

// A shelf never reads a file bigger than this: the largest replay (core/replay.h's
// kMaxReplayBytes is this).
inline constexpr std::size_t kMaxReplayShelfBytes = 16 * 1024 * 1024;

class ReplayShelf {
 public:
  virtual ~ReplayShelf() = default;

  // The names of the replays kept, in the order of their names.
  virtual std::vector<std::string> List() = 0;
  // One replay's text; missing, or unreadable with the reason (a file bigger than
  // kMaxReplayShelfBytes is not read).
  virtual StoredText Read(std::string_view name) = 0;
  // Stores `text` as `name` (a plain file name, no folder), making the folder if missing, as one
  // step: a crash leaves the old file or the new one. False with the reason in `error`.
  virtual bool Save(std::string_view name, std::string_view text, std::string& error) = 0;
  // Removes a replay no longer kept; one already gone is no fault.
  virtual void Remove(std::string_view name) = 0;
};

}  // namespace quillox
