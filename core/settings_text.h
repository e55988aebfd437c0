// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the settings file: a "[Quillox]" line followed by name=value lines in UTF-8. The
// game owns a few of the names there (the settings and the high-score table, each with its
// default); everything else in the file (comments, other sections, names a newer or older copy
// of the game keeps) belongs to someone else and is kept as it is.
//
// Each level pack's high-score table has a section of its own after it, "[Quillox pack NAME]"
// with the built-in table's ten names: a copy of the game from before the packs reads only its
// "[Quillox]" section and keeps the others as they are. In NAME, a backslash, ']', a control
// character and a blank at either end are written as a backslash and two hexadecimal digits of
// the byte ("\5D" for ']'), so that the first ']' of the line always ends the heading.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace quillox {

// Names are cut to this many letters when read: a name typed in the game has at most 14, and
// a hand-made file must not hand the table screen a name of megabytes.
inline constexpr std::size_t kLongestStoredName = 64;

struct SettingsSection {
  bool found = false;  // the text has a "[Quillox]" line
  // Its name=value lines, names lower-cased, values exactly as written. Later duplicates win.
  std::map<std::string, std::string> values;
  // The packs' sections' lines the same way, by the pack's name. A heading whose name is empty,
  // not UTF-8, holds a control character or is longer than kLongestStoredName letters names no
  // pack: its section is someone else's.
  std::map<std::string, std::map<std::string, std::string>> packs;
};

// The "[Quillox]" section (any letter case), and the packs' sections. Lines may end in LF, CR LF or
// CR alone (or CR CR LF, as a file passed through two converters does), and a UTF-8 byte-order mark
// before the first line is skipped: editors on other systems write both.
SettingsSection ParseSettingsSection(std::string_view text);

// Reads every value the game owns; anything missing or not a number gives its default, an empty
// text stays empty, a name longer than kLongestStoredName letters is cut to that many. A pack's
// row whose points are missing or not a number is an empty row.
void ReadSettingsValues(const SettingsSection& section, Settings& settings);

// The file `text` with the game's values set to `settings`. Only the values the game owns
// change; every other byte stays where it is, line ends and a byte-order mark included. An owned
// name missing from the "[Quillox]" section, or from a pack's, is added after the section's last
// name=value line, and a text without the section gets one at its end (a pack's after an empty
// line). A pack's section that `settings` has no table for is kept as it is.
std::string UpdateSettingsText(std::string_view text, const Settings& settings);

// A whole new file for these settings: every value, in the order the game has always written
// them.
std::string FormatSettingsFile(const Settings& settings);

}  // namespace quillox
