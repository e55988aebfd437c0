// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading levels from the level text: rows of brick characters, each level closed by a
// "konec_levelu" line, the whole text closed by "konec_hry".
#include <cstdint>
#include <string_view>

#include "media/level_text.h"

namespace quillox {

struct Play;

// Reads the level that starts at the level line (start 0 or 1), or level number `start` counted
// from the top of the text (2 or more), and makes its bricks. Meeting the end of the text ends
// the game.
void LoadLevel(Play& play, uint16_t start);

// Makes the brick for one level cell: '1'..'9' choose the picture, anything else leaves the cell
// empty. A sliding brick starts moving right.
void AddBrick(Play& play, std::string_view character, double x, double y, bool sliding);

}  // namespace quillox
