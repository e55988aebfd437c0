#pragma once
// Texts are UTF-8 inside the program; the fonts look their letters up by code point.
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

}  // namespace quillox
