// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the public-domain Misc-Fixed 6x13 regular font (Debian's xfonts-base, as BDF through
// pcf2bdf) into the game's glyph text, assets/fonts/canvas_font.txt, bold but with the sixth column
// left blank, so that neighbouring letters never touch:
//
//  - every stroke of the regular glyph is thickened by one pixel to the right, within columns
//    0..4; ink in column 4 thickens to the left instead, unless that would join two strokes in
//    some row: then the glyph keeps its right stroke one pixel wide ("N");
//  - a mark above the letter (the rows above a blank row that has ink below it: an accent, the dot
//    of i and j) is thickened only if each of its rows is one stroke (acute, grave, macron, dot):
//    diaeresis, caron, ring, breve, tilde and circumflex keep their thin shape, so that Ä, Č and
//    Ů stay apart from Ā, Ć and Ú;
//  - a glyph whose thickening would join strokes in three or more rows of its body ("m", "W",
//    "@") keeps the regular face's shape;
//  - OVERRIDES.txt has the last word: `U+XXXX regular` keeps the regular glyph, a block like
//    canvas_font.txt's is drawn by hand.
//
//   convert_bdf_font REGULAR.bdf OVERRIDES.txt OUTPUT.txt
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "media/utf8.h"

namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 13;
constexpr int kAscent = 11;  // the baseline lies under row 10

using Cell = std::vector<std::string>;  // kHeight rows of '#' and '.'

// Reads every glyph of a BDF font into its 6 × 13 cell.
std::map<unsigned, Cell> ReadBdf(const char* path) {
  std::ifstream in(path);
  std::map<unsigned, Cell> glyphs;
  std::string line;
  long code = -1;
  int width = 0, height = 0, xOffset = 0, yOffset = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "ENCODING") words >> code;
    if (key == "BBX") words >> width >> height >> xOffset >> yOffset;
    if (key != "BITMAP") continue;
    Cell cell(kHeight, std::string(kWidth, '.'));
    const int top = kAscent - (yOffset + height);
    for (int r = 0; r < height && std::getline(in, line); ++r) {
      const unsigned long bits = std::stoul(line, nullptr, 16);
      const int digits = static_cast<int>(line.size()) * 4;
      for (int c = 0; c < width; ++c) {
        const int x = xOffset + c, y = top + r;
        if ((bits >> (digits - 1 - c)) & 1 && x >= 0 && x < kWidth && y >= 0 && y < kHeight)
          cell[y][x] = '#';
      }
    }
    if (code >= 0) glyphs[static_cast<unsigned>(code)] = cell;
  }
  return glyphs;
}

constexpr int kInkColumns = 5;  // the sixth column stays blank between letters

// The number of separate strokes (runs of ink) in a row.
int Strokes(const std::string& row) {
  int strokes = 0;
  for (std::size_t x = 0; x < row.size(); ++x)
    strokes += row[x] == '#' && (x == 0 || row[x - 1] != '#');
  return strokes;
}

// One row thickened by a pixel to the right within the ink columns; `leftAtEdge` thickens ink in
// the last ink column to the left instead.
std::string Thicken(const std::string& row, bool leftAtEdge) {
  std::string out(kWidth, '.');
  for (int x = 0; x < kInkColumns; ++x) {
    if (row[x] != '#') continue;
    out[x] = '#';
    if (x + 1 < kInkColumns)
      out[x + 1] = '#';
    else if (leftAtEdge)
      out[x - 1] = '#';
  }
  return out;
}

// How many of the rows first..last-1 the thickening joins strokes in.
int JoinedRows(const Cell& cell, int first, int last, bool leftAtEdge) {
  int joined = 0;
  for (int y = first; y < last; ++y)
    joined += Strokes(Thicken(cell[y], leftAtEdge)) < Strokes(cell[y]);
  return joined;
}

// The first row of the letter's body: the row after the last blank row that has a mark (an
// accent, a dot) above it and ink below it; 0 when there is no such mark.
int BodyTop(const Cell& cell) {
  int top = 0;
  bool inkAbove = false;
  for (int y = 0; y < kHeight; ++y) {
    const bool blank = cell[y].find('#') == std::string::npos;
    if (!blank) inkAbove = true;
    if (blank && inkAbove) {
      bool inkBelow = false;
      for (int b = y + 1; b < kHeight; ++b)
        inkBelow = inkBelow || cell[b].find('#') != std::string::npos;
      if (inkBelow) top = y + 1;
    }
  }
  return top;
}

// The bold glyph made from a regular one by the rules at the top of this file.
Cell Embolden(const Cell& regular) {
  const int bodyTop = BodyTop(regular);
  if (JoinedRows(regular, bodyTop, kHeight, false) >= 3) return regular;
  const bool leftAtEdge =
      JoinedRows(regular, 0, kHeight, true) == JoinedRows(regular, 0, kHeight, false);
  bool thickMark = true;
  for (int y = 0; y < bodyTop; ++y)
    thickMark = thickMark && Strokes(regular[y]) <= 1;
  Cell bold = regular;
  for (int y = thickMark ? 0 : bodyTop; y < kHeight; ++y)
    bold[y] = Thicken(regular[y], leftAtEdge);
  return bold;
}

// The hand-made glyphs: `U+XXXX regular` keeps a regular glyph as it is, `U+XXXX` followed by 13
// rows draws one. Lines starting with '#' and a space are comments.
bool ReadOverrides(const char* path, const std::map<unsigned, Cell>& regular,
                   std::map<unsigned, Cell>& overrides) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("U+", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    unsigned code = 0;
    std::string how;
    words >> std::hex >> code >> how;
    if (how == "regular") {
      const auto found = regular.find(code);
      if (found == regular.end()) return false;
      overrides[code] = found->second;
      continue;
    }
    Cell cell;
    for (int r = 0; r < kHeight && std::getline(in, line); ++r)
      cell.push_back(line);
    for (const std::string& row : cell) {
      if (row.size() != kWidth || row.find_first_not_of("#.") != std::string::npos) return false;
    }
    if (cell.size() != kHeight) return false;
    overrides[code] = cell;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: convert_bdf_font REGULAR.bdf OVERRIDES.txt OUTPUT.txt\n";
    return 2;
  }
  const auto regular = ReadBdf(argv[1]);
  std::map<unsigned, Cell> overrides;
  if (!ReadOverrides(argv[2], regular, overrides)) {
    std::cerr << "convert_bdf_font: cannot read the overrides in " << argv[2] << "\n";
    return 1;
  }

  std::vector<unsigned> letters;
  for (unsigned c = 0x20; c < 0x7F; ++c)
    letters.push_back(c);
  for (unsigned c = 0xA0; c < 0x180; ++c)
    letters.push_back(c);
  letters.push_back(0xFFFD);

  std::ostringstream out;
  out << "# The game's canvas font: 6 x 13 cells, baseline under row 10, '#' ink, '.' none.\n"
         "# Made by tools/fonts/convert_bdf_font from the public-domain Misc-Fixed 6x13 font\n"
         "# of Debian's xfonts-base and overrides.txt (see README.md in this folder).\n";
  for (unsigned c : letters) {
    const auto found = regular.find(c);
    if (found == regular.end()) {
      std::cerr << "convert_bdf_font: no glyph for U+" << std::hex << c << "\n";
      return 1;
    }
    const auto hand = overrides.find(c);
    const Cell glyph = hand != overrides.end() ? hand->second : Embolden(found->second);
    char head[32];
    std::snprintf(head, sizeof head, "\nU+%04X", c);
    out << head;
    if (c > 0x20 && c != 0xA0 && c != 0xAD) out << " " << quillox::EncodeUtf8(c);
    out << "\n";
    for (const std::string& row : glyph)
      out << row << "\n";
  }
  std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
  file << out.str();
  return file ? 0 : 1;
}
