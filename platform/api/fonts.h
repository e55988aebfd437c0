// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font families installed on the machine, which the game checks at start-up. The game draws
// every text in fonts compiled into it; the list only keeps the design's start-up check.
#include <string>
#include <vector>

namespace quillox {

class FontList {
 public:
  virtual ~FontList() = default;
  // Names of the installed font families.
  virtual std::vector<std::string> FamilyNames() = 0;
};

}  // namespace quillox
