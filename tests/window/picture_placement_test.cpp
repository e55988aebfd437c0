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

TEST(PicturePlacement, TallPixelsTakeTheLargestWholePairNearFourThreeElseTheExactFourThree) {
  struct Case {
    int width, height;
    PictureRect picture;
  };
  for (const Case c : {
           Case{1920, 1080, {320, 40, 1280, 1000}},  // 4 × 5: 1.28
           Case{1280, 1000, {0, 0, 1280, 1000}},
           Case{1920, 1200, {160, 0, 1600, 1200}},   // 5 × 6: exactly 4:3
           Case{2560, 1440, {320, 20, 1920, 1400}},  // 6 × 7: 1.37, larger than 5 × 6
           Case{3840, 2160, {640, 80, 2560, 2000}},  // 8 × 10
           Case{2240, 1600, {0, 0, 2240, 1600}},     // 7 × 8: 1.40, just within
           // No whole pair near 4:3 fits: 3 × 4 (1.2) and 2 × 2 (1.6) are too far from it.
           Case{1024, 768, {0, 0, 1024, 768}},
           Case{1279, 1000, {0, 20, 1278, 959}},
           Case{1280, 800, {107, 0, 1066, 800}},
           Case{320, 200, {27, 0, 266, 200}},
       }) {
    EXPECT_EQ(PictureIn(c.width, c.height, PixelShape::kTall), c.picture)
        << c.width << " x " << c.height;
  }
}

TEST(PicturePlacement, OnlyWholePairsCountAsWholeFactors) {
  EXPECT_TRUE(WholeFactors({0, 0, 1280, 1000}));
  EXPECT_TRUE(WholeFactors({5, 7, 320, 200}));
  EXPECT_FALSE(WholeFactors({0, 0, 1024, 768}));
  EXPECT_FALSE(WholeFactors({0, 0, 1280, 960}));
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

TEST(PicturePlacement, NewTallWindowTakesTheLargestWholePairThatFitsWithLessSpareRoom) {
  struct Case {
    int width, height, scale;
    AreaSize window;
  };
  for (const Case c : {
           Case{1920, 1080, 16, {1280, 1000}},
           Case{1920, 1048, 16, {1280, 1000}},  // a panel still leaves a title bar's room
           Case{1920, 1040, 16, {1322, 992}},   // too little: the exact 4:3
           Case{2560, 1440, 16, {1600, 1200}}, Case{3840, 2160, 16, {2560, 2000}},
           Case{1366, 768, 16, {960, 720}},
           Case{1920, 1080, 5, {1280, 1000}},  // 5 × 6 would need 1200 rows
           Case{2560, 1440, 4, {1280, 1000}},  // --scale 4
           Case{1920, 1080, 3, {960, 720}},    // --scale 3: no whole pair that narrow
       }) {
    EXPECT_EQ(TallWindowSize(c.width, c.height, c.scale), c.window)
        << c.width << " x " << c.height << " at most " << c.scale;
  }
}

}  // namespace
}  // namespace quillox
