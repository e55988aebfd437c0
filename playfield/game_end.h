// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace quillox {

struct Play;

// The end of a game: the last ball lost with no spare left, or the end of the level text. A demo
// goes straight back to the menu; a game is over, the music comes back, and a score that reaches
// the table's last row asks for a name.
void EndGame(Play& play, bool allLevelsDone);

}  // namespace quillox
