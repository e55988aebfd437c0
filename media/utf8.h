// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are UTF-8 inside the program: the fonts look their letters up by code point, the name
// entry and the settings file count and cut letters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

// A stand-in for anything that is not a letter of well-formed UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of `utf8`, one for each letter. A byte that does not start a well-formed
// sequence (a stray continuation, a sequence cut short, an overlong or surrogate form, a name
// edited by hand in the settings file) becomes one kReplacementCharacter, and decoding goes on
// with the next byte.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

// The first letter of a text that is not empty, as DecodeUtf8 reads it, taken off the text: the
// fonts read their texts letter by letter with it, making no list.
char32_t TakeLetter(std::string_view& utf8);

// The length in bytes of the well-formed sequence `utf8` starts with (1 for ASCII), or 0 when
// none starts there, by the same rules as DecodeUtf8.
std::size_t WellFormedLength(std::string_view utf8);

// The UTF-8 bytes of one code point.
std::string EncodeUtf8(char32_t code);

inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of letters of a UTF-8 text, as DecodeUtf8 counts them (a malformed byte is one).
std::size_t LetterCount(std::string_view utf8);

// The text's first `letters` letters, as DecodeUtf8 counts them, never cutting one in two.
std::string_view FirstLetters(std::string_view utf8, std::size_t letters);

}  // namespace quillox
