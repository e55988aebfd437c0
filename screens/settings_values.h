#pragma once
// The fourteen stored values: the three settings, the player's last name and the high-score
// table, with their defaults.
#include <map>
#include <string>

#include "app/game_state.h"
#include "screens/settings_store.h"

namespace quillox {

// Reads all fourteen values; anything missing or not a number gives its default, an empty text
// stays empty.
void LoadSettings(const SettingsStore& store, Settings& settings);
// The same from the values of a section already read.
void ReadSettingsValues(std::map<std::string, std::string> values, Settings& settings);
// Writes all fourteen values. A failure is reported on standard error; the old file stays whole.
void SaveSettings(const SettingsStore& store, const Settings& settings);

}  // namespace quillox
