#pragma once
// The little the game needs to know about UTF-8: where letters begin.
#include <cstddef>
#include <string_view>

namespace quillox {

inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of letters (code points) of a UTF-8 text.
inline std::size_t LetterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8)
    count += !IsContinuationByte(c);
  return count;
}

// The text's first `letters` letters, never cutting one in two.
inline std::string_view FirstLetters(std::string_view utf8, std::size_t letters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!IsContinuationByte(utf8[i]) && seen++ == letters) return utf8.substr(0, i);
  }
  return utf8;
}

}  // namespace quillox
