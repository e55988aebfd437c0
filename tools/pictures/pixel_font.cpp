// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_font.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Turns a word into the list of its set cells, using letter shapes kept as rows of text. Both
// public functions look letters up through glyph_for and advance by the width of a glyph's first
// row, so the columns in glyph_cells stay within the count from text_columns. A letter without a
// glyph makes either of them throw.
struct Glyph {
  char letter;
  std::array<std::string_view, kGlyphRows> rows;  // '#' marks a set cell
};

// Widths differ between letters, but the seven rows of one letter must be equally long, since the
// first row alone sets how far the next letter moves.
constexpr std::array<Glyph, 10> kGlyphs = {{
    {'A', {".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"}},
    {'I', {"##", "##", "##", "##", "##", "##", "##"}},
    {'L', {"##...", "##...", "##...", "##...", "##...", "##...", "#####"}},
    {'M', {"##...##", "###.###", "##.#.##", "##.#.##", "##...##", "##...##", "##...##"}},
    {'O', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {'Q', {".####.", "##..##", "##..##", "##..##", "##.###", ".####.", "....##"}},
    {'R', {"#####.", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##"}},
    {'U', {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {'V', {"##...##", "##...##", "##...##", ".##.##.", ".##.##.", "..###..", "...#..."}},
    {'X', {"##..##", "##..##", ".####.", "..##..", ".####.", "##..##", "##..##"}},
}};

// Matches exactly, so a space or a lower-case letter throws as well.
const Glyph& glyph_for(char letter) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == letter) return glyph;
  }
  throw std::runtime_error(std::string("no glyph for the letter ") + letter);
}

}  // namespace

std::vector<GlyphCell> glyph_cells(std::string_view text) {
  std::vector<GlyphCell> cells;
  int first_column = 0;
  for (int letter = 0; letter < static_cast<int>(text.size()); ++letter) {
    const Glyph& glyph = glyph_for(text[letter]);
    for (int row = 0; row < kGlyphRows; ++row) {
      for (int column = 0; column < static_cast<int>(glyph.rows[row].size()); ++column) {
        if (glyph.rows[row][column] == '#') cells.push_back({letter, first_column + column, row});
      }
    }
    // For "AL" the A is 6 wide, so the cells of the L start at column 6.
    first_column += static_cast<int>(glyph.rows[0].size());
  }
  return cells;
}

// "MAX" gives 7 + 6 + 6 = 19; an empty text gives 0.
int text_columns(std::string_view text) {
  int columns = 0;
  for (char letter : text)
    columns += static_cast<int>(glyph_for(letter).rows[0].size());
  return columns;
}
