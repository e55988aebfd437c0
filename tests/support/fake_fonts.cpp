/*
 * Answers text requests with masks and widths worked out from the letter count alone, keeping each
 * mask in a map so that a repeated text gets the same one back.
 */
#include "tests/support/fake_fonts.h"

namespace quillox::test {
namespace {

int Letters(std::string_view utf8) {
  int count = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 letter, so the two bytes of "č" count once.
  for (unsigned char c : utf8)
    count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

const TextMask& FakeFonts::CanvasText(std::string_view utf8) {
  // Growing an unordered_map does not move its elements, so references returned earlier stay
  // valid.
  auto [it, added] = masks_.try_emplace(std::string(utf8));
  if (added) {
    TextMask& mask = it->second;
    mask.width = 6 * Letters(utf8);
    mask.height = 13;
    mask.ink.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    for (int y = 3; y < 11; ++y) {
      for (int x = 2; x < mask.width; x += 6)
        mask.ink[y * mask.width + x] = 1;
    }
  }
  return it->second;
}

int FakeFonts::LabelWidth(std::string_view utf8) {
  return 7 * Letters(utf8);
}

}  // namespace quillox::test
