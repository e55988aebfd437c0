// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file as the game uses it: read once at start-up, written when the player leaves
// the settings screen and when a name entry ends, never at exit. Whatever the player stored is
// never lost: a file that cannot be read is never written over, a file that is not ours is kept
// as a backup first, the lines the game does not own stay as they are, and the high scores
// another copy of the game stored meanwhile are merged into ours.
#include <optional>
#include <string>

#include "core/game_state.h"
#include "platform/api/desktop.h"
#include "platform/api/settings_storage.h"

namespace quillox {

class SettingsFile {
 public:
  SettingsFile(SettingsStorage& storage, Desktop& desktop) : storage_(storage), desktop_(desktop) {}

  // Fills in every value the game owns: what the file holds, the defaults for the rest.
  void Load(Settings& settings);
  // Writes every value the game owns into the stored file, after adding to our high-score table
  // the entries other copies of the game stored since our last load or save (so `settings` may
  // gain rows). A failure, or a save skipped to keep an unreadable file, is reported on standard
  // error and the game goes on; the old file stays whole.
  void Save(Settings& settings);

 private:
  // The new file from the stored one; `saved` gets what is then saved, merged table and all.
  std::optional<std::string> NewText(const StoredText& stored, SettingsStorage::Turn turn,
                                     Settings& saved);

  SettingsStorage& storage_;
  Desktop& desktop_;
  bool keepUnreadable_ = false;  // the file could not be read at start-up: never save over it
  // The high-score table as we last read it from the file or wrote it there: what is stored
  // beyond it, another copy of the game wrote.
  Settings base_;
};

}  // namespace quillox
