// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five-row high-score table, the name entry that a good score starts, and the table screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/pack_choice.h"

namespace quillox {

struct Shell;
class Canvas;

// One key of the name entry: "!" deletes the last letter, anything else is appended while the
// name is shorter than 14 letters. Nothing outside a name entry.
void EditPlayerName(const ModeFlags& flags, Settings& settings, std::string_view text);

// Backspace, Space, digits and letters during a name entry.
void NameEntryKeyDown(Shell& shell, uint16_t key);
// The release of Enter: the name goes into the table with the game's `score`, the table is stored
// and shown.
void FinishNameEntry(Shell& shell, int32_t score);

// A pad spells the name arcade style: up and down turn the letter under the cursor through the
// characters the keyboard can type (A-Z, 0-9, space), right or A adds it, left or B removes the
// last letter. Other pad keys do nothing here.
void NameEntryPadKeyDown(Shell& shell, uint16_t key);
// The release of Start finishes the entry as Enter's does.
void NameEntryPadKeyUp(Shell& shell, int32_t score, uint16_t key);
// The letter `step` turns away from `letter` in the pad's order (A-Z, 0-9, space, round again);
// the level editor's name entries turn letters the same way.
char TurnedLetter(char letter, int step);

// The table screen over the menu, on the table of the pack the next game plays.
void ShowHighScores(Shell& shell);
// With playable packs besides the built-in set, the release of Left or Right (or the pad's) turns
// the table screen to the previous or next pack's table, as the help pages turn. Up and Down
// choose a row, Enter plays its game again.
void HighScoresKeyUp(Shell& shell, uint16_t key);
// For a while after a chosen row's game could not be played again, the table says so.
void DrawReplayNotice(const ShellState& state, uint32_t nowMs, Canvas& canvas);

void DrawNamePrompt(const Settings& settings, const ShellState& state, Canvas& canvas);
// The table of the pack `state.tablePack`; with playable packs besides the built-in set, the
// pack's name above its rows.
void DrawHighScoreTable(const Settings& settings, const PackChoice& packs, const ShellState& state,
                        Canvas& canvas);

}  // namespace quillox
