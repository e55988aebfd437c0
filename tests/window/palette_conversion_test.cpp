// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/palette_conversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillox {
namespace {

// Checks the conversion of a screen of palette indexes into 32-bit pixels, alpha in the top byte,
// then red, green and blue. The first test compares each pixel with a value rebuilt from its
// palette entry. The second converts one screen through two palettes into the same buffer, so the
// second pass has to overwrite the first.
TEST(PaletteConversion, EveryPixelTakesItsPaletteEntryFullyOpaque) {
  ColorTable palette{};
  for (int i = 0; i < 256; ++i) {
    // Distinct red, green and blue per entry, and a reserved byte that must not leak into alpha.
    palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                              static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i)};
  }
  ScreenPixels pixels{};
  // 31 is odd, so 256 neighbours within a row take every index once; i / 320 shifts the pattern
  // from row to row.
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<uint8_t>(i * 31 + i / 320);

  std::vector<uint32_t> argb(pixels.size());
  ConvertThroughPalette(pixels, palette, argb.data());

  for (size_t i = 0; i < pixels.size(); ++i) {
    const PaletteEntry& entry = palette[pixels[i]];
    const uint32_t expected =
        0xFF000000u | uint32_t{entry.red} << 16 | uint32_t{entry.green} << 8 | uint32_t{entry.blue};
    ASSERT_EQ(argb[i], expected) << "pixel " << i;
  }
}

TEST(PaletteConversion, SameIndexesThroughAnotherPaletteChangeOnlyTheColours) {
  ScreenPixels pixels{};
  pixels[0] = 1;
  pixels[kScreenWidth * kScreenHeight - 1] = 2;
  ColorTable red{}, blue{};
  // The fields go blue, green, red, reserved, so 255 in third place is pure red.
  red[1] = PaletteEntry{0, 0, 255, 0};
  blue[1] = PaletteEntry{255, 0, 0, 0};
  red[2] = blue[2] = PaletteEntry{16, 32, 64, 0};

  std::vector<uint32_t> argb(pixels.size());
  ConvertThroughPalette(pixels, red, argb.data());
  EXPECT_EQ(argb.front(), 0xFFFF0000u);
  EXPECT_EQ(argb.back(), 0xFF402010u);
  EXPECT_EQ(argb[1], 0xFF000000u);
  ConvertThroughPalette(pixels, blue, argb.data());
  EXPECT_EQ(argb.front(), 0xFF0000FFu);
  EXPECT_EQ(argb.back(), 0xFF402010u);
}

}  // namespace
}  // namespace quillox
