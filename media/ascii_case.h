// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case of plain ASCII, for the names the game looks up without regard to case (pictures,
// waves, settings keys, font families). Other bytes, UTF-8 ones included, stay as they are.
#include <string>
#include <string_view>

namespace quillox {

inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = LowerAscii(c);
  return lower;
}

inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace quillox
