// Turns the public-domain Misc-Fixed 6x13 fonts (Debian's xfonts-base, as BDF through pcf2bdf)
// into the game's glyph text, assets/fonts/canvas_font.txt: the bold face, except for the few
// letters whose strokes the bold face runs together at 6 pixels ("m" and "w" become solid
// blocks, "M", "W", "#" and "@" blots), which come from the regular face.
//
//   convert_bdf_font BOLD.bdf REGULAR.bdf OUTPUT.txt
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

std::string Utf8(unsigned c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: convert_bdf_font BOLD.bdf REGULAR.bdf OUTPUT.txt\n";
    return 2;
  }
  const auto bold = ReadBdf(argv[1]);
  const auto regular = ReadBdf(argv[2]);
  const std::vector<unsigned> fromRegular = {'#', '@', 'M', 'W', 'm', 'w'};

  std::vector<unsigned> letters;
  for (unsigned c = 0x20; c < 0x7F; ++c)
    letters.push_back(c);
  for (unsigned c = 0xA0; c < 0x180; ++c)
    letters.push_back(c);
  letters.push_back(0xFFFD);

  std::ostringstream out;
  out << "# The game's canvas font: 6 x 13 cells, baseline under row 10, '#' ink, '.' none.\n"
         "# Converted by tools/fonts/convert_bdf_font from the public-domain Misc-Fixed 6x13\n"
         "# fonts of Debian's xfonts-base (see README.md in this folder).\n";
  for (unsigned c : letters) {
    const bool plain = std::find(fromRegular.begin(), fromRegular.end(), c) != fromRegular.end();
    const auto& face = plain ? regular : bold;
    const auto found = face.find(c);
    if (found == face.end()) {
      std::cerr << "convert_bdf_font: no glyph for U+" << std::hex << c << "\n";
      return 1;
    }
    char head[32];
    std::snprintf(head, sizeof head, "\nU+%04X", c);
    out << head;
    if (c > 0x20 && c != 0xA0 && c != 0xAD) out << " " << Utf8(c);
    out << "\n";
    for (const std::string& row : found->second)
      out << row << "\n";
  }
  std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
  file << out.str();
  return file ? 0 : 1;
}
