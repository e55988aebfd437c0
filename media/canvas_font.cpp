// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/canvas_font.h"

#include <charconv>

#include "media/embedded_assets.h"
#include "media/utf8.h"

namespace quillox {
namespace {

// Splits text into lines, without their line ends.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  // A blank line in the middle comes back as an empty line, but a line end that closes the text
  // yields no extra one.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

bool ReadCodePoint(std::string_view line, char32_t& code) {
  if (!line.starts_with("U+")) return false;
  line.remove_prefix(2);
  uint32_t value = 0;
  // Parsing stops at the first character that is no hex digit, so "U+0041 A" reads as 0x41 and the
  // rest is ignored.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, 16);
  if (error != std::errc{} || end == line.data()) return false;
  code = value;
  return true;
}

bool ReadRow(std::string_view line, uint8_t& row) {
  if (line.size() != static_cast<std::size_t>(kGlyphWidth)) return false;
  row = 0;
  for (char c : line) {
    if (c != '#' && c != '.') return false;
    // The first character ends up in the highest of the six bits: "#....#" becomes 100001 in
    // binary, 33.
    row = static_cast<uint8_t>((row << 1) | (c == '#'));
  }
  return true;
}

}  // namespace

CanvasFont CanvasFont::Parse(std::string_view text) {
  CanvasFont font;
  Lines lines(text);
  std::string_view line;
  bool more = lines.Next(line);
  while (more) {
    char32_t code = 0;
    if (!ReadCodePoint(line, code)) {
      more = lines.Next(line);
      continue;
    }
    Glyph glyph;
    int rows = 0;
    // The next line is fetched before the row count is tested, so on leaving the loop `line` holds
    // the first line that is not part of the block, and the outer loop can take it as a header.
    // The count is tested before ReadRow, which keeps rows[rows] in range.
    while ((more = lines.Next(line)) && rows < kGlyphHeight && ReadRow(line, glyph.rows[rows]))
      ++rows;
    if (rows == kGlyphHeight) font.glyphs_[code] = glyph;
  }
  // Waits until the whole text is read, because the table holds copies and the replacement letter
  // may come after the letters it stands in for.
  for (char32_t code = 0; code < font.latin_.size(); ++code)
    font.latin_[code] = font.FindElsewhere(code);
  return font;
}

const CanvasFont& CanvasFont::BuiltIn() {
  static const CanvasFont font = [] {
    const auto bytes = FindEmbeddedAsset("assets/fonts/canvas_font.txt");
    return Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }();
  return font;
}

const Glyph& CanvasFont::FindElsewhere(char32_t code) const {
  // Tries the letter itself, then the replacement letter, and last a blank cell, so even an empty
  // font gives a valid glyph.
  if (const auto found = glyphs_.find(code); found != glyphs_.end()) return found->second;
  if (const auto found = glyphs_.find(kReplacementCharacter); found != glyphs_.end())
    return found->second;
  return blank_;
}

}  // namespace quillox
