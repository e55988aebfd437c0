// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level text, read line by line by index. A line past the end reads as empty.
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

// The line that closes each level, and the one after the last level.
inline constexpr std::string_view kLevelSeparator = "konec_levelu";
inline constexpr std::string_view kEndOfLevels = "konec_hry";

class LevelText {
 public:
  static constexpr std::size_t kMaxLines = 65535;

  // What a row's first character means. The built-in loader never reads it (the built-in set's
  // level 30 slides whole); in a pack it marks the rows whose bricks slide.
  enum class RowMarks : bool { kIgnored, kSlide };

  // The fifty levels carried by the program.
  LevelText();
  // Any other text, split at line ends ("\n" or "\r\n").
  explicit LevelText(std::string_view text, RowMarks marks = RowMarks::kIgnored);

  std::string_view Line(std::size_t index) const;
  std::size_t LineCount() const { return lines_.size(); }
  // The levels the text closes with a separator.
  std::size_t LevelCount() const { return levelCount_; }
  bool RowMarksSlide() const { return marks_ == RowMarks::kSlide; }

 private:
  std::vector<std::string> lines_;
  RowMarks marks_ = RowMarks::kIgnored;
  std::size_t levelCount_ = 0;
};

}  // namespace quillox
