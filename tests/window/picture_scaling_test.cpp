// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_scaling.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quillox {
namespace {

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

TEST(ScaleRows, EachGamePixelBecomesASquareOfItsColourAndOnlyTheGivenRowsAreWritten) {
  constexpr int kFactor = 3;
  constexpr int kPitch = kScreenWidth * kFactor + 5;  // a wider target, as a window's surface
  constexpr uint32_t kUntouched = 0xDEADBEEF;
  ScreenPixels pixels{};
  for (int x = 0; x < kScreenWidth; ++x) {
    pixels[2 * kScreenWidth + x] = static_cast<uint8_t>(x);
    pixels[3 * kScreenWidth + x] = static_cast<uint8_t>(255 - x % 256);
  }
  std::array<uint32_t, 256> colors;
  std::iota(colors.begin(), colors.end(), 0x01000000u);
  std::vector<uint32_t> target(static_cast<size_t>(kPitch) * kScreenHeight * kFactor, kUntouched);
  ScaleRows(pixels, colors, {2, 4}, {target.data(), kPitch, kFactor});

  auto at = [&](int x, int y) { return target[static_cast<size_t>(y) * kPitch + x]; };
  for (int y = 0; y < kScreenHeight * kFactor; ++y) {
    const int row = y / kFactor;
    for (int x = 0; x < kPitch; ++x) {
      const bool written = (row == 2 || row == 3) && x < kScreenWidth * kFactor;
      const uint32_t expected =
          written ? colors[pixels[row * kScreenWidth + x / kFactor]] : kUntouched;
      ASSERT_EQ(at(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace quillox
