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

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> letters;
  letters.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Lead lead = ReadLead(static_cast<unsigned char>(utf8[i]));
    char32_t code = lead.bits;
    int length = lead.length;
    for (int k = 1; k < length; ++k) {
      const auto next = i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
      if ((next & 0xC0) != 0x80) {
        length = 0;
        break;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    const bool wellFormed =
        length > 0 && code >= lead.minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    letters.push_back(wellFormed ? code : kReplacementCharacter);
    i += wellFormed ? length : 1;
  }
  return letters;
}

}  // namespace quillox
