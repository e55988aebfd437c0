// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "canvas.h"

// The game's name as its title screens spell it, and the brick colour of each
// letter, warm to cool: yellow, orange, red, purple, blue, cyan, green.
inline constexpr std::string_view kGameTitle = "QUILLOX";
inline constexpr std::array<int, 7> kGameTitleBricks = {0, 1, 2, 5, 3, 6, 4};
// A deep navy for the letters' shadow: it reads as depth on black without
// turning into a second outline.
inline constexpr Rgb kLetterShadow{24, 28, 56};

// Lettering built of small bricks, one per cell of the font, each letter in
// the colour of one of the game's bricks and casting a shadow to the lower
// right onto the ground behind it.
struct BrickLettering {
  int cell;        // side of one cell in pixels
  int letter_gap;  // extra pixels between letters
  int shadow_offset;
  Rgb shadow;
  std::span<const int> letter_bricks;  // brick number (0 based) of each letter
};

// Width in pixels of the text's cells, shadow not counted.
int lettering_width(std::string_view text, const BrickLettering& style);

// Cells of three pixels and more are bevelled squares; smaller cells are too
// small to bevel, so the letters are lit by bands instead: light on top, the
// brick colour in the middle and dark at the foot.
void draw_lettering(Canvas& canvas, std::string_view text, int left, int top,
                    const BrickLettering& style);
