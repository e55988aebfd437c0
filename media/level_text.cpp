// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/level_text.h"

#include <stdexcept>

#include "media/embedded_assets.h"

namespace quillox {

LevelText::LevelText() {
  const auto bytes = FindEmbeddedAsset("assets/levels.txt");
  if (bytes.empty()) throw std::runtime_error("the level text is missing");
  *this = LevelText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

LevelText::LevelText(std::string_view text, RowMarks marks) : marks_(marks) {
  std::size_t start = 0;
  // The game reads the text through a 16-bit line index: lines it cannot reach are not part of
  // the text, and the index never wraps back to the top.
  while (start < text.size() && lines_.size() < kMaxLines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    if (line == kLevelSeparator) ++levelCount_;
    start = end + 1;
  }
}

std::string_view LevelText::Line(std::size_t index) const {
  return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view();
}

}  // namespace quillox
