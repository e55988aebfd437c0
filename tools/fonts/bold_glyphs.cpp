// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fonts/bold_glyphs.h"

#include <algorithm>
#include <regex>

namespace quillox::fonts {
namespace {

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

int FirstInkRow(const Cell& cell) {
  for (int y = 0; y < kHeight; ++y) {
    if (!BlankRow(cell[y])) return y;
  }
  return kHeight;
}

}  // namespace

int BodyTop(const Cell& cell) {
  int top = 0;
  bool inkAbove = false;
  for (int y = 0; y < kHeight; ++y) {
    const bool blank = BlankRow(cell[y]);
    if (!blank) inkAbove = true;
    if (blank && inkAbove) {
      bool inkBelow = false;
      for (int b = y + 1; b < kHeight; ++b)
        inkBelow = inkBelow || !BlankRow(cell[b]);
      if (inkBelow) top = y + 1;
    }
  }
  return top;
}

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

bool IsFullHeightCapital(unsigned code, const std::string& name, const Cell& regular) {
  const bool digit = code >= '0' && code <= '9';
  const bool capital = !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
  return (digit || capital) && FirstInkRow(regular) == kCapitalTop - 1 &&
         !BlankRow(regular[kAscent - 1]);
}

bool ShortenCapital(Cell& regular) {
  // One row of the longest run of equal rows goes (the upper run of two as long): the stem of
  // a Y rather than its arms, the part of an A above its bar as of an E.
  int longestStart = 0, longest = 1;
  for (int y = kCapitalTop - 1; y < kAscent;) {
    int run = 1;
    while (y + run < kAscent && regular[y + run] == regular[y])
      ++run;
    if (run > longest) longestStart = y, longest = run;
    y += run;
  }
  if (longest < 2) return false;
  regular.erase(regular.begin() + longestStart);
  regular.insert(regular.begin(), std::string(kWidth, '.'));
  return true;
}

char MarkedLetterBase(const std::string& name) {
  static const std::regex marked(
      "([A-Za-z])(grave|acute|circumflex|tilde|dieresis|ring|caron|breve|macron|dotaccent|"
      "hungarumlaut|commaaccent)");
  std::smatch match;
  return std::regex_match(name, match, marked) ? match[1].str()[0] : '\0';
}

bool PutMarkOver(const Cell& regularMarked, const Cell& base, bool capital, Cell& out) {
  const int bodyTop = BodyTop(regularMarked);
  if (bodyTop == 0) return false;
  const Cell bold = Embolden(regularMarked);
  const int markTop = FirstInkRow(regularMarked);
  const int markRows = bodyTop - 1 - markTop;
  out = base;
  if (capital) {
    // The mark ends on row 1, above the blank row 2; a ring of three rows rests on the letter
    // from row 0.
    for (int y = 0; y < kCapitalTop; ++y) {
      if (!BlankRow(base[y])) return false;
    }
    const int shift = std::min(markTop, std::max(0, markTop + markRows - (kCapitalTop - 1)));
    for (int y = markTop; y < markTop + markRows; ++y)
      out[y - shift] = bold[y];
    return true;
  }
  // A small letter's mark stays where the regular face puts it; what the letter has above its
  // body there (the dot of i, the top of an ascender) gives way, as in the regular face.
  for (int y = 0; y < bodyTop; ++y)
    out[y] = y >= markTop ? bold[y] : std::string(kWidth, '.');
  return true;
}

}  // namespace quillox::fonts
