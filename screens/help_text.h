// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the nine help pages.
#include <array>
#include <vector>

namespace quillox {

struct HelpLine {
  int slot;  // 0..9, at Y 42 + 14 × slot
  bool heading;
  const char* text;  // at most 32 letters
};

// The lines of page 1..9, in slot order.
const std::vector<HelpLine>& HelpPageLines(int page);

}  // namespace quillox
