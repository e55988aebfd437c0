// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_scaling.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quillox {
namespace {

// Checks how the rows that differ between two screens are found, and how a span of rows is
// enlarged into a pixel buffer. Spans are half-open in both tests: {5, 7} means rows 5 and 6.
TEST(ChangedRows, JoinsNeighbouringRowsAndSkipsTheSameOnes) {
  ScreenPixels before{};
  ScreenPixels after{};
  EXPECT_TRUE(ChangedRows(before, after).empty());
  after[0] = 1;                                    // row 0, first pixel
  after[5 * kScreenWidth + kScreenWidth - 1] = 2;  // row 5, last pixel
  after[6 * kScreenWidth + 100] = 3;               // row 6
  after[199 * kScreenWidth + 7] = 4;               // the last row
  EXPECT_EQ(ChangedRows(before, after), (std::vector<RowSpan>{{0, 1}, {5, 7}, {199, 200}}));
}

TEST(ScaleRows, EachGamePixelBecomesABlockOfItsColourAndOnlyTheGivenRowsAreWritten) {
  struct Factors {
    int across, down;
  };
  // Unequal factors show up a mix-up of the two directions, which 3 by 3 alone would hide.
  for (const Factors f : {Factors{3, 3}, Factors{4, 5}}) {
    const int pitch = kScreenWidth * f.across + 5;  // a wider target, as a window's surface
    constexpr uint32_t kUntouched = 0xDEADBEEF;
    ScreenPixels pixels{};
    for (int x = 0; x < kScreenWidth; ++x) {
      // Row 2 counts up and row 3 down, so taking one row for the other gives wrong colours.
      pixels[2 * kScreenWidth + x] = static_cast<uint8_t>(x);
      pixels[3 * kScreenWidth + x] = static_cast<uint8_t>(255 - x % 256);
    }
    std::array<uint32_t, 256> colors;
    // Each index gets a colour of its own, 0x01000000 to 0x010000FF, none equal to kUntouched.
    std::iota(colors.begin(), colors.end(), 0x01000000u);
    std::vector<uint32_t> target(static_cast<size_t>(pitch) * kScreenHeight * f.down, kUntouched);
    ScaleRows(pixels, colors, {2, 4}, {target.data(), pitch, f.across, f.down});

    auto at = [&](int x, int y) { return target[static_cast<size_t>(y) * pitch + x]; };
    for (int y = 0; y < kScreenHeight * f.down; ++y) {
      // With five down, target rows 10 to 14 show row 2 and 15 to 19 show row 3.
      const int row = y / f.down;
      for (int x = 0; x < pitch; ++x) {
        const bool written = (row == 2 || row == 3) && x < kScreenWidth * f.across;
        const uint32_t expected =
            written ? colors[pixels[row * kScreenWidth + x / f.across]] : kUntouched;
        ASSERT_EQ(at(x, y), expected) << f.across << " x " << f.down << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace quillox
