// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// The game's lettering: capital letters on a grid seven cells high, drawn by
// hand for the words the pictures spell. Each picture decides how large a cell
// is and how it is painted.

inline constexpr int kGlyphRows = 7;

// One set cell of a text. `column` counts cells from the start of the text
// with no gaps between letters, so a picture places it at
// column * cell pitch + letter * letter gap.
struct GlyphCell {
  int letter;
  int column;
  int row;
};

std::vector<GlyphCell> glyph_cells(std::string_view text);

// Columns of all the text's letters together, gaps not counted.
int text_columns(std::string_view text);
