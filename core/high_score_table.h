// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the five-row high-score table.
#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace quillox {

// Puts the score into the table right above the first row whose points it reaches; a score
// below the last row changes nothing.
void InsertHighScore(Settings& settings, int32_t score, const std::string& name);

// Adds to our table the entries another copy of the game stored since we last read or wrote the
// file: those of `stored` that `base` (the table as we last read or wrote it) does not hold,
// each base row accounting for one stored row of the same name and points. They go in by the
// insertion rule, as if their games had ended after ours. A stored table equal to the base
// leaves ours exactly as it is, in whatever order a hand-edited file put it.
void MergeHighScores(Settings& ours, const Settings& base, const Settings& stored);

}  // namespace quillox
