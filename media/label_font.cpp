// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/label_font.h"

#include <algorithm>
#include <charconv>

#include "media/embedded_assets.h"
#include "media/utf8.h"

namespace quillox {
namespace {

// Reads the next whitespace-separated number of `line` in `base`.
bool ReadNumber(std::string_view& line, int base, int& value) {
  // from_chars does not skip leading blanks itself. It does take a minus sign, so an ink offset
  // may be negative.
  while (!line.empty() && line.front() == ' ')
    line.remove_prefix(1);
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, base);
  if (error != std::errc{}) return false;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  return true;
}

}  // namespace

LabelFont LabelFont::Parse(std::string_view text) {
  LabelFont font;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end needs its own case: npos + 1 wraps to 0, so substr would
    // return the same text again and the loop would not end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.starts_with("U+")) continue;
    line.remove_prefix(2);
    int code = 0;
    LabelMetrics m;
    // A line that fails at any of the four numbers adds no entry; a repeated code replaces the
    // earlier one.
    if (ReadNumber(line, 16, code) && ReadNumber(line, 10, m.advance) &&
        ReadNumber(line, 10, m.inkLeft) && ReadNumber(line, 10, m.inkRight)) {
      font.letters_[static_cast<char32_t>(code)] = m;
    }
  }
  // This must wait until all lines are read, since a missing letter copies the U+FFFD entry, which
  // may stand anywhere in the text.
  for (char32_t code = 0; code < font.latin_.size(); ++code)
    font.latin_[code] = font.FindElsewhere(code);
  return font;
}

const LabelFont& LabelFont::BuiltIn() {
  static const LabelFont font = [] {
    const auto bytes = FindEmbeddedAsset("assets/fonts/label_widths.txt");
    return Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }();
  return font;
}

const LabelMetrics& LabelFont::FindElsewhere(char32_t code) const {
  if (const auto found = letters_.find(code); found != letters_.end()) return found->second;
  if (const auto found = letters_.find(kReplacementCharacter); found != letters_.end())
    return found->second;
  return none_;
}

int LabelFont::Width(std::string_view utf8) const {
  int pen = 0, left = 0, right = 0;
  while (!utf8.empty()) {
    const LabelMetrics& m = Find(TakeLetter(utf8));
    // One letter with advance 7, inkLeft -1 and inkRight 8 gives left -1, right 8 and pen 7, so
    // the width is 9.
    left = std::min(left, pen + m.inkLeft);
    right = std::max(right, pen + m.inkRight);
    pen += m.advance;
  }
  return std::max(right, pen) - left;
}

}  // namespace quillox
