// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level text, read line by line by index. A line past the end reads as empty.
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

class LevelText {
 public:
  static constexpr std::size_t kMaxLines = 65535;

  // The fifty levels carried by the program.
  LevelText();
  // Any other text, split at line ends ("\n" or "\r\n").
  explicit LevelText(std::string_view text);

  std::string_view Line(std::size_t index) const;
  std::size_t LineCount() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace quillox
