// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the public-domain Misc-Fixed 6x13 regular font (Debian's xfonts-base, as BDF through
// pcf2bdf) into the game's glyph text, assets/fonts/canvas_font.txt, bold but with the sixth column
// left blank, so that neighbouring letters never touch:
//
//  - capitals and digits stand on eight rows (3..10), one fewer than the regular face's: a row of
//    the longest run of equal rows of the regular glyph goes (the upper run of two as long). Rows
//    0 and 1 then hold a capital's mark and row 2 stays blank under it, so accented capitals keep
//    the body of the plain ones;
//  - every stroke of the regular glyph is thickened by one pixel to the right, within columns
//    0..4; ink in column 4 thickens to the left instead, unless that would join two strokes in
//    some row: then the glyph keeps its right stroke one pixel wide ("N");
//  - a mark above the letter (the rows above a blank row that has ink below it: an accent, the dot
//    of i and j) is thickened only if each of its rows is one stroke (acute, grave, macron, dot):
//    diaeresis, caron, ring, breve, tilde and circumflex keep their thin shape, so that Ä, Č and
//    Ů stay apart from Ā, Ć and Ú;
//  - a glyph whose thickening would join strokes in three or more rows of its body ("@", "Æ")
//    keeps the regular face's shape;
//  - a letter with a mark above (the font names it so: "Aacute", "ccaron") is its base letter's
//    finished glyph under that mark, so "ó" is "o" and "Ř" is "R" to the pixel; a capital's mark
//    moves up to end on row 1 (a ring, three rows high, starts at row 0);
//  - OVERRIDES.txt has the last word: `U+XXXX regular` keeps the regular glyph, a block like
//    canvas_font.txt's is drawn by hand; letters with marks are built over the overridden base.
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
#include "tools/fonts/bdf_reader.h"
#include "tools/fonts/bold_glyphs.h"

namespace quillox::fonts {
namespace {

// The hand-made glyphs: `U+XXXX regular` keeps a regular glyph as it is, `U+XXXX` followed by 13
// rows draws one. Lines starting with '#' and a space are comments.
bool ReadOverrides(const char* path, const std::map<unsigned, BdfGlyph>& regular,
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
      overrides[code] = found->second.cell;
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

class Converter {
 public:
  Converter(const std::map<unsigned, BdfGlyph>& regular, const std::map<unsigned, Cell>& overrides)
      : regular_(regular), overrides_(overrides) {}

  // The finished glyph of `code`; false (with a line on stderr) when the rules cannot make it.
  bool Make(unsigned code, Cell& out) {
    if (const auto done = made_.find(code); done != made_.end()) {
      out = done->second;
      return true;
    }
    if (const auto hand = overrides_.find(code); hand != overrides_.end()) {
      out = made_[code] = hand->second;
      return true;
    }
    const auto found = regular_.find(code);
    if (found == regular_.end()) return Fail(code, "no glyph");
    const BdfGlyph& glyph = found->second;
    const char base = MarkedLetterBase(glyph.name);
    if (base != '\0' && BodyTop(glyph.cell) > 0) {
      Cell bold;
      if (!Make(static_cast<unsigned char>(base), bold)) return false;
      const bool capital = base >= 'A' && base <= 'Z';
      if (!PutMarkOver(glyph.cell, bold, capital, out)) return Fail(code, "mark meets its letter");
    } else {
      Cell shape = glyph.cell;
      if (IsFullHeightCapital(code, glyph.name, shape) && !ShortenCapital(shape))
        return Fail(code, "no repeated row to leave out");
      out = Embolden(shape);
    }
    made_[code] = out;
    return true;
  }

 private:
  static bool Fail(unsigned code, const char* why) {
    std::cerr << "convert_bdf_font: U+" << std::hex << code << ": " << why << "\n";
    return false;
  }

  const std::map<unsigned, BdfGlyph>& regular_;
  const std::map<unsigned, Cell>& overrides_;
  std::map<unsigned, Cell> made_;
};

}  // namespace
}  // namespace quillox::fonts

int main(int argc, char** argv) {
  using namespace quillox::fonts;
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

  Converter converter(regular, overrides);
  std::ostringstream out;
  out << "# The game's canvas font: 6 x 13 cells, baseline under row 10, '#' ink, '.' none.\n"
         "# Made by tools/fonts/convert_bdf_font from the public-domain Misc-Fixed 6x13 font\n"
         "# of Debian's xfonts-base and overrides.txt (see README.md in this folder).\n";
  for (unsigned c : letters) {
    Cell glyph;
    if (!converter.Make(c, glyph)) return 1;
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
