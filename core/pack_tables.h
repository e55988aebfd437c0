// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which high-score table belongs to which pack of the list: the built-in set's is the game's
// first table, in the settings as it always was; every other pack's is kept under the pack's name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/pack_choice.h"

namespace quillox {

// Whether the pack at `pack` in the list has a table of its own: a playable pack other than
// the built-in set.
bool HasOwnTable(const PackChoice& packs, std::size_t pack);

// The place in the list whose table a game of the pack at `pack` goes into and the high-score
// screen shows: the pack's own, else the built-in set's (0).
std::size_t TablePackOf(const PackChoice& packs, std::size_t pack);

// Whether any pack besides the built-in set has a table to show: only then does the high-score
// screen name the pack and turn to others.
bool AnyPackHasOwnTable(const PackChoice& packs);

// The pack's table as it stands: the built-in set's for the built-in set (and for a place that
// has no table of its own), five empty rows for a pack no game has entered yet.
PackTable TableOf(const Settings& settings, const PackChoice& packs, std::size_t pack);

// The points of the table's last row: a game of that pack that ends with as many asks for a name.
int32_t LowestHighScore(const Settings& settings, const PackChoice& packs, std::size_t pack);

// A finished game of the pack goes into its table, by the insertion rule.
void InsertHighScore(Settings& settings, const PackChoice& packs, std::size_t pack, int32_t score,
                     const std::string& name);

// The pack whose table the high-score screen shows next, `step` (1 or -1) away from `pack`: the
// built-in set first, then each playable pack in the list's order, and round again.
std::size_t NextTablePack(const PackChoice& packs, std::size_t pack, int step);

}  // namespace quillox
