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

// Merges the table another copy of the game stored into ours, so that neither copy's new entries
// are lost: the best five of both, an entry with the same name and points in both counted once.
// Our own entries are the newer ones, so they go above equal points of the stored table, and
// among themselves keep their order.
void MergeHighScores(Settings& ours, const Settings& stored);

}  // namespace quillox
