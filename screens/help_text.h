// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the help pages.
#include <vector>

namespace quillox {

// The page array, the last page and the page number's "/9" all follow from it.
inline constexpr int kHelpPageCount = 9;

struct HelpLine {
  int slot;  // 0..9, at Y 42 + 14 × slot
  bool heading;
  const char* text;  // at most 32 letters
};

// The lines of page 1..kHelpPageCount, in slot order.
const std::vector<HelpLine>& HelpPageLines(int page);

}  // namespace quillox
