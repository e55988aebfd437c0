// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the five-row high-score tables: the built-in set's and each level pack's.
#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace quillox {

// Puts the score into the table right above the first row whose points it reaches; a score
// below the last row changes nothing.
void InsertHighScore(Settings& settings, int32_t score, const std::string& name);
void InsertHighScore(PackTable& table, int32_t score, const std::string& name);

// Adds to our tables the entries another copy of the game stored since we last read or wrote the
// file: those of `stored` that `base` (the tables as we last read or wrote them) does not hold,
// each base row accounting for one stored row of the same name and points. They go in by the
// insertion rule, as if their games had ended after ours. A stored table equal to the base
// leaves ours exactly as it is, in whatever order a hand-edited file put it. Each pack's table
// is merged on its own, the same way; a pack's empty rows hold no entry to add.
void MergeHighScores(Settings& ours, const Settings& base, const Settings& stored);

}  // namespace quillox
