// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The packs the player may choose from, made once at start-up from what the shelf holds, and the
// levels a new game plays.
#include <string>
#include <vector>

#include "core/pack_choice.h"
#include "media/level_text.h"
#include "platform/api/level_shelf.h"

namespace quillox {

// The built-in set first, then every file the shelf holds, read. A file that is not a pack, or a
// second pack of a name already listed, stays in the list with its problem
// ("PATH:LINE:COLUMN: why"), and the problem goes into `problems` for whoever started the
// program. A pack named on the command line is chosen; when it cannot be played it is left out
// after its line in `problems`, and the game goes on as if none was named.
PackChoice ListPacks(const std::vector<ShelfFile>& files, std::vector<std::string>& problems);

// The levels of the next game: the chosen pack's; the demo always plays the built-in set.
LevelText LevelsToPlay(const PackChoice& packs, bool demo);

}  // namespace quillox
