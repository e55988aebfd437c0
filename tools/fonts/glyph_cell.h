// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A letter's cell in the canvas font's terms: 6 × 13 pixels, the baseline under row 10.
#include <string>
#include <vector>

namespace quillox::fonts {

inline constexpr int kWidth = 6;
inline constexpr int kHeight = 13;
inline constexpr int kAscent = 11;     // the baseline lies under row 10
inline constexpr int kInkColumns = 5;  // the sixth column stays blank between letters
inline constexpr int kCapitalTop = 3;  // the first row of a bold capital or digit

using Cell = std::vector<std::string>;  // kHeight rows of '#' and '.'

inline Cell BlankCell() {
  return Cell(kHeight, std::string(kWidth, '.'));
}
inline bool BlankRow(const std::string& row) {
  return row.find('#') == std::string::npos;
}

}  // namespace quillox::fonts
