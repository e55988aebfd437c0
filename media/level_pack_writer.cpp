// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/level_pack_writer.h"

#include <string_view>

#include "media/utf8.h"

namespace quillox {
namespace {

// A header value on one line: a control character (a line end above all) would end the header
// early or start a level, so it becomes a blank; blanks at either end are dropped, as the reader
// drops them, and the value is cut to the letters the reader takes.
std::string HeaderValue(std::string_view value, std::size_t maxLetters) {
  std::string line;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    line += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  return std::string(FirstLetters(line, maxLetters));
}

void AddHeaderLine(std::string& text, std::string_view key, std::string_view value,
                   std::size_t maxLetters) {
  text += "# ";
  text += key;
  text += ": ";
  text += HeaderValue(value, maxLetters);
  text += '\n';
}

// A row as its line: the marker, then the cells up to the last brick. Anything but a brick's
// digit is an empty cell, and a row holds no more than the grid's columns.
std::string RowLine(std::string_view row) {
  std::string line(1, !row.empty() && row[0] == kSlidingRowMark ? kSlidingRowMark : ' ');
  for (std::size_t column = 1; column < row.size() && column <= kLevelColumns; ++column) {
    const char cell = row[column];
    line += cell >= '1' && cell <= '9' ? cell : ' ';
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::string FormatPackLevels(const std::vector<PackLevel>& levels) {
  std::string text;
  for (const PackLevel& level : levels) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < level.rows.size() && row < kMaxLevelRows; ++row)
      lines.push_back(RowLine(level.rows[row]));
    while (!lines.empty() && lines.back().empty())
      lines.pop_back();
    for (const std::string& line : lines) {
      text += line;
      text += '\n';
    }
    text += kLevelSeparator;
    text += '\n';
  }
  text += kEndOfLevels;
  text += '\n';
  return text;
}

std::string FormatLevelPack(const LevelPack& pack) {
  std::string text(kPackFirstLine);
  text += '\n';
  AddHeaderLine(text, "name", pack.info.name, kMaxPackNameLetters);
  if (!HeaderValue(pack.info.author, kMaxPackAuthorLetters).empty())
    AddHeaderLine(text, "author", pack.info.author, kMaxPackAuthorLetters);
  if (!HeaderValue(pack.info.description, kMaxPackDescriptionLetters).empty())
    AddHeaderLine(text, "description", pack.info.description, kMaxPackDescriptionLetters);
  return text + FormatPackLevels(pack.levels);
}

}  // namespace quillox
