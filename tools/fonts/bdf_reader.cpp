// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fonts/bdf_reader.h"

#include <fstream>
#include <sstream>

namespace quillox::fonts {

// Walks the font line by line, keeping the latest name, code and box until a BITMAP line, whose
// rows it then draws into a blank cell.
std::map<unsigned, BdfGlyph> ReadBdf(const char* path) {
  std::ifstream in(path);
  std::map<unsigned, BdfGlyph> glyphs;
  std::string line, name;
  long code = -1;
  int width = 0, height = 0, xOffset = 0, yOffset = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "STARTCHAR") words >> name;
    if (key == "ENCODING") words >> code;
    if (key == "BBX") words >> width >> height >> xOffset >> yOffset;
    if (key != "BITMAP") continue;
    Cell cell = BlankCell();
    // BDF measures yOffset upwards from the baseline, cell rows count downwards: with kAscent 11,
    // a box 9 high at offset 0 starts on row 2.
    const int top = kAscent - (yOffset + height);
    for (int r = 0; r < height && std::getline(in, line); ++r) {
      const unsigned long bits = std::stoul(line, nullptr, 16);
      // The leftmost pixel is the highest bit of the padded row: "88" has 8 bits, so column 0
      // tests bit 7.
      const int digits = static_cast<int>(line.size()) * 4;
      for (int c = 0; c < width; ++c) {
        const int x = xOffset + c, y = top + r;
        if ((bits >> (digits - 1 - c)) & 1 && x >= 0 && x < kWidth && y >= 0 && y < kHeight)
          cell[y][x] = '#';
      }
    }
    // An unencoded glyph has code -1 and is dropped; a repeated code replaces the earlier glyph.
    if (code >= 0) glyphs[static_cast<unsigned>(code)] = {name, cell};
  }
  return glyphs;
}

}  // namespace quillox::fonts
