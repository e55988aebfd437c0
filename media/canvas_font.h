// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bold fixed-width font every text is drawn in, compiled into the program so that the game
// looks the same on every machine and needs no font installed (assets/fonts/canvas_font.txt).
// Every letter fills one cell, 6 pixels wide and 13 high, baseline at row 11.
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace quillox {

inline constexpr int kGlyphWidth = 6;
inline constexpr int kGlyphHeight = 13;

// One letter's cell, row by row from the top; bit 5 of a row is its leftmost pixel.
struct Glyph {
  std::array<uint8_t, kGlyphHeight> rows{};
  bool Ink(int x, int y) const { return (rows[y] >> (kGlyphWidth - 1 - x)) & 1; }
};

class CanvasFont {
 public:
  // The font the program carries.
  static const CanvasFont& BuiltIn();
  // Reads the glyph text: a line "U+XXXX", then 13 rows of '#' (ink) and '.' (none).
  // A block that does not have that shape is skipped; lines outside a block starting with '#'
  // are comments.
  static CanvasFont Parse(std::string_view text);

  bool Has(char32_t code) const { return glyphs_.contains(code); }
  // The letter for `code`; letters the font lacks are drawn as U+FFFD.
  const Glyph& Find(char32_t code) const {
    return code < latin_.size() ? latin_[code] : FindElsewhere(code);
  }
  std::size_t Size() const { return glyphs_.size(); }

 private:
  const Glyph& FindElsewhere(char32_t code) const;

  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph blank_;
  // What Find gives for the letters of every text the game draws (Latin, Czech), kept in order:
  // they are looked up for every letter of every text drawn.
  std::array<Glyph, 0x180> latin_{};
};

}  // namespace quillox
