#pragma once

#include <span>
#include <string_view>

#include "canvas.h"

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
