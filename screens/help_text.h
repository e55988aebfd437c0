// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the help pages: each page one text, so that a translator can re-flow its words
// over the page's lines.
#include <array>
#include <string_view>
#include <vector>

#include "media/message_catalogue.h"

namespace quillox {

// The page array, the last page and the page number's "/9" all follow from it.
inline constexpr int kHelpPageCount = 9;
// A page has this many lines of at most this many letters.
inline constexpr int kHelpPageLines = 10;
inline constexpr std::size_t kHelpLineLetters = 32;
// A line starting with it is a heading; the mark itself is not drawn.
inline constexpr std::string_view kHeadingMark = "# ";

// Page 1..kHelpPageCount is kHelpPages[page - 1]: its lines one after another, split by "\n".
extern const std::array<Message, kHelpPageCount> kHelpPages;

struct HelpLine {
  int slot;  // 0..9, at Y 42 + 14 × slot
  bool heading;
  std::string_view text;
};

// The lines of a page's text (as kHelpPages holds it, or its translation) that have letters, in
// slot order, pointing into `page`.
std::vector<HelpLine> HelpPageLines(std::string_view page);

}  // namespace quillox
