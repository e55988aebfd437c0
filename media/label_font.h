// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widths of letters in the window's own font (a sans-serif of 12-pixel height), in which the
// design measures a text to centre it. The game never draws in this font; it carries only the
// measurements (assets/fonts/label_widths.txt), so centring is the same on every machine.
#include <array>
#include <string_view>
#include <unordered_map>

namespace quillox {

// Where a letter's ink lies from its pen position, and how far it moves the pen.
struct LabelMetrics {
  int advance = 0;
  int inkLeft = 0;
  int inkRight = 0;
};

class LabelFont {
 public:
  // The measurements the program carries.
  static const LabelFont& BuiltIn();
  // Reads lines "U+XXXX ADVANCE INK_LEFT INK_RIGHT"; any other line is skipped.
  static LabelFont Parse(std::string_view text);

  bool Has(char32_t code) const { return letters_.contains(code); }
  // The width of `utf8` in pixels, from the leftmost ink or pen position to the rightmost: the
  // pen's travel, widened where a letter's ink stands out past the start or the end. Letters
  // the table lacks measure as U+FFFD.
  int Width(std::string_view utf8) const;

 private:
  const LabelMetrics& Find(char32_t code) const {
    return code < latin_.size() ? latin_[code] : FindElsewhere(code);
  }
  const LabelMetrics& FindElsewhere(char32_t code) const;

  std::unordered_map<char32_t, LabelMetrics> letters_;
  LabelMetrics none_;
  // What Find gives for the letters of every text the game centres (Latin, Czech), kept in
  // order: every centred text is measured in every frame it is drawn.
  std::array<LabelMetrics, 0x180> latin_{};
};

}  // namespace quillox
