// SPDX-License-Identifier: GPL-3.0-or-later
#include "brick_lettering.h"

#include "bevelled_square.h"
#include "game_colours.h"
#include "pixel_font.h"

// Lays text out on the font's grid of cells, scaled to pixels, with the extra gap added once
// between neighbouring letters. Drawing uses the same spacing, so this width matches what
// draw_lettering covers, apart from the shadow.
int lettering_width(std::string_view text, const BrickLettering& style) {
  return text_columns(text) * style.cell + (static_cast<int>(text.size()) - 1) * style.letter_gap;
}

void draw_lettering(Canvas& canvas, std::string_view text, int left, int top,
                    const BrickLettering& style) {
  const auto cells = glyph_cells(text);
  auto cell_left = [&](const GlyphCell& cell) {
    return left + cell.column * style.cell + cell.letter * style.letter_gap;
  };
  // All shadows go down before any face, or one cell's shadow would darken the neighbour already
  // drawn to its lower right.
  for (const GlyphCell& cell : cells) {
    canvas.fill_rect(cell_left(cell) + style.shadow_offset,
                     top + cell.row * style.cell + style.shadow_offset, style.cell, style.cell,
                     style.shadow);
  }
  const int height = kGlyphRows * style.cell;
  for (const GlyphCell& cell : cells) {
    // Indexed by the letter's position in the text, so the style needs a brick number for every
    // letter that has cells.
    const Rgb face = kBrickFaces[style.letter_bricks[cell.letter]];
    if (style.cell >= 3) {
      draw_bevelled_square(canvas, cell_left(cell), top + cell.row * style.cell, style.cell, face);
      continue;
    }
    for (int y = 0; y < style.cell; ++y) {
      // Counted from the top of the letter, not of the cell, so the bands run across the whole
      // letter: at a height of 14, 3 rows are light, 8 plain and 3 dark.
      const int from_top = cell.row * style.cell + y;
      Rgb colour = face;
      if (from_top < height / 4) colour = mix(face, kWhite, 110);
      if (from_top >= height - height / 4) colour = mix(face, kBlack, 110);
      canvas.fill_rect(cell_left(cell), top + from_top, style.cell, 1, colour);
    }
  }
}
