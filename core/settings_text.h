#pragma once
// The text of the settings file: a "[Quillox]" line followed by name=value lines in UTF-8, the
// fourteen values of the settings and the high-score table, with their defaults.
#include <map>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace quillox {

// The name=value lines of the "[Quillox]" section (any letter case), names lower-cased, values
// exactly as written. Later duplicates win.
std::map<std::string, std::string> ParseSettingsSection(std::string_view text);

// Reads all fourteen values; anything missing or not a number gives its default, an empty text
// stays empty.
void ReadSettingsValues(const std::map<std::string, std::string>& values, Settings& settings);

// The whole file for these settings: every value, in the order the game has always written them.
std::string FormatSettingsFile(const Settings& settings);

}  // namespace quillox
