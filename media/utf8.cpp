// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/utf8.h"

namespace quillox {
namespace {

struct Lead {
  int length;        // bytes in the whole sequence
  char32_t bits;     // the lead byte's share of the code point
  char32_t minimum;  // the smallest code point that needs this length
};

Lead ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

// The letter `utf8` starts with and its length in bytes; a length of 0 when no well-formed
// sequence starts there.
struct Letter {
  char32_t code;
  std::size_t length;
};

Letter FirstLetter(std::string_view utf8) {
  const Lead lead = ReadLead(static_cast<unsigned char>(utf8[0]));
  char32_t code = lead.bits;
  for (int k = 1; k < lead.length; ++k) {
    const auto next = k < static_cast<int>(utf8.size()) ? static_cast<unsigned char>(utf8[k]) : 0;
    if ((next & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool wellFormed = lead.length > 0 && code >= lead.minimum && code <= 0x10FFFF &&
                          (code < 0xD800 || code > 0xDFFF);
  return wellFormed ? Letter{code, static_cast<std::size_t>(lead.length)} : Letter{0, 0};
}

}  // namespace

char32_t TakeLetter(std::string_view& utf8) {
  const Letter letter = FirstLetter(utf8);
  utf8.remove_prefix(letter.length ? letter.length : 1);
  return letter.length ? letter.code : kReplacementCharacter;
}

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> letters;
  letters.reserve(utf8.size());
  while (!utf8.empty())
    letters.push_back(TakeLetter(utf8));
  return letters;
}

std::size_t WellFormedLength(std::string_view utf8) {
  return utf8.empty() ? 0 : FirstLetter(utf8).length;
}

namespace {

// The bytes of the letter at the start of `utf8`: a malformed byte stands alone, as it does for
// DecodeUtf8, so that a hand-edited name of stray bytes is as many letters as it draws.
std::size_t LetterLength(std::string_view utf8) {
  const std::size_t length = WellFormedLength(utf8);
  return length ? length : 1;
}

}  // namespace

std::size_t LetterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i += LetterLength(utf8.substr(i)))
    ++count;
  return count;
}

std::string_view FirstLetters(std::string_view utf8, std::size_t letters) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < utf8.size() && seen < letters; ++seen)
    end += LetterLength(utf8.substr(end));
  return utf8.substr(0, end);
}

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace quillox
