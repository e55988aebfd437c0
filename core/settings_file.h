// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file as the game uses it: read once at start-up, written whole when the player
// leaves the settings screen and when a name entry ends, never at exit. Whatever the player
// stored is never lost: a file that cannot be read is never written over, a file that is not
// ours is kept as a backup first, and the high scores another copy of the game stored meanwhile
// are merged into ours.
#include <optional>
#include <string>

#include "core/game_state.h"
#include "platform/api/desktop.h"
#include "platform/api/settings_storage.h"

namespace quillox {

class SettingsFile {
 public:
  SettingsFile(SettingsStorage& storage, Desktop& desktop) : storage_(storage), desktop_(desktop) {}

  // Fills in all fourteen values: what the file holds, the defaults for the rest.
  void Load(Settings& settings);
  // Writes all fourteen values, after merging the stored high-score table into ours (so
  // `settings` may gain rows). A failure, or a save skipped to keep an unreadable file, is
  // reported on standard error and the game goes on; the old file stays whole.
  void Save(Settings& settings);

 private:
  std::optional<std::string> MergedText(const StoredText& stored, Settings& settings);

  SettingsStorage& storage_;
  Desktop& desktop_;
  bool keepUnreadable_ = false;  // the file could not be read at start-up: never save over it
};

}  // namespace quillox
