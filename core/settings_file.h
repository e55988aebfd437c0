#pragma once
// The settings file as the game uses it: read once at start-up, written whole when the player
// leaves the settings screen and when a name entry ends, never at exit.
#include "core/game_state.h"
#include "platform/api/desktop.h"
#include "platform/api/settings_storage.h"

namespace quillox {

class SettingsFile {
 public:
  SettingsFile(SettingsStorage& storage, Desktop& desktop) : storage_(storage), desktop_(desktop) {}

  // Fills in all fourteen values: what the file holds, the defaults for the rest.
  void Load(Settings& settings);
  // Writes all fourteen values. A failure is reported on standard error and the game goes on;
  // the old file stays whole.
  void Save(const Settings& settings);

 private:
  SettingsStorage& storage_;
  Desktop& desktop_;
};

}  // namespace quillox
