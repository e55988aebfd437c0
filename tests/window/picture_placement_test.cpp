// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_placement.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

TEST(PicturePlacement, EnlargesByTheLargestWholeFactorThatFitsCentred) {
  EXPECT_EQ(PictureIn(320, 200), (PictureRect{0, 0, 320, 200}));
  EXPECT_EQ(PictureIn(1024, 768), (PictureRect{32, 84, 960, 600}));
  EXPECT_EQ(PictureIn(1920, 1080), (PictureRect{160, 40, 1600, 1000}));
  EXPECT_EQ(PictureIn(1280, 800), (PictureRect{0, 0, 1280, 800}));
  EXPECT_EQ(PictureIn(3840, 2160), (PictureRect{320, 80, 3200, 2000}));
  // Just short of a factor of two in one direction keeps the factor one.
  EXPECT_EQ(PictureIn(639, 480), (PictureRect{159, 140, 320, 200}));
  // A window resized wider than tall: the height decides.
  EXPECT_EQ(PictureIn(1900, 450), (PictureRect{630, 25, 640, 400}));
}

TEST(PicturePlacement, AreaSmallerThanThePictureShowsTheLargestSizeOfItsProportion) {
  EXPECT_EQ(PictureIn(300, 200), (PictureRect{0, 6, 300, 187}));
  EXPECT_EQ(PictureIn(320, 160), (PictureRect{32, 0, 256, 160}));
}

TEST(PicturePlacement, NewWindowTakesTheLargestFactorThatFitsWithItsFrame) {
  struct Case {
    int width, height, scale;
  };
  for (const Case c : {
           Case{1920, 1080, 4},  // 5 × 200 = 1000 rows leave no room for a title bar
           Case{1920, 1048, 4},  // the same desktop with a panel
           Case{3840, 2160, 10}, Case{2560, 1440, 6}, Case{1366, 768, 3}, Case{1024, 768, 3},
           Case{800, 600, 2}, Case{640, 480, 1}, Case{320, 200, 1},  // never below one
       }) {
    EXPECT_EQ(WindowScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace quillox
