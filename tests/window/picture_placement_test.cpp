// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/picture_placement.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

TEST(PicturePlacement, WindowCropsFourColumnsEachSideThirteenRowsAboveFourteenBelow) {
  EXPECT_EQ(kWindowPicture, (PictureRect{-4, -13, 320, 200}));
  EXPECT_EQ(kWindowPicture.x + kWindowPicture.width - kWindowClientWidth, 4);
  EXPECT_EQ(kWindowPicture.y + kWindowPicture.height - kWindowClientHeight, 14);
}

TEST(PicturePlacement, FullScreenEnlargesByTheLargestWholeFactorThatFits) {
  EXPECT_EQ(FullScreenPicture(320, 200), (PictureRect{0, 0, 320, 200}));
  EXPECT_EQ(FullScreenPicture(1024, 768), (PictureRect{32, 84, 960, 600}));
  EXPECT_EQ(FullScreenPicture(1920, 1080), (PictureRect{160, 40, 1600, 1000}));
  EXPECT_EQ(FullScreenPicture(1280, 800), (PictureRect{0, 0, 1280, 800}));
  // Just short of a factor of two in one direction keeps the factor one.
  EXPECT_EQ(FullScreenPicture(639, 480), (PictureRect{159, 140, 320, 200}));
}

TEST(PicturePlacement, ScreenSmallerThanThePictureShowsTheLargestSizeOfItsProportion) {
  EXPECT_EQ(FullScreenPicture(300, 200), (PictureRect{0, 6, 300, 187}));
  EXPECT_EQ(FullScreenPicture(320, 160), (PictureRect{32, 0, 256, 160}));
}

}  // namespace
}  // namespace quillox
