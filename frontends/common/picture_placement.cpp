// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quillox {

namespace {

// How far a 4:3 picture's proportion may stray, in twentieths: 1 is 5 %.
constexpr int kTallTolerance = 20;

// An odd pixel left over goes to the right or bottom: 1280 in 1367 starts at 43 and leaves 44.
PictureRect Centred(int width, int height, int pictureWidth, int pictureHeight) {
  return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

PictureRect SquareIn(int width, int height) {
  // Whole division rounds down: 1920 × 1080 allows 6 across and 5 down, so 5 is taken, 1600 ×
  // 1000.
  const int factor = std::min(width / kScreenWidth, height / kScreenHeight);
  if (factor >= 1) return Centred(width, height, kScreenWidth * factor, kScreenHeight * factor);
  // Reached when either side is below the picture's own size: 300 × 400 gives a width of min(300,
  // 640) = 300 and a height of 187.
  const int pictureWidth = std::min(width, height * kScreenWidth / kScreenHeight);
  return Centred(width, height, pictureWidth, pictureWidth * kScreenHeight / kScreenWidth);
}

// How far `pictureWidth` × `pictureHeight` is from 4:3, in the units of 3 × width − 4 × height.
int OffFourThree(int pictureWidth, int pictureHeight) {
  return std::abs(3 * pictureWidth - 4 * pictureHeight);
}

PictureRect TallIn(int width, int height) {
  int bestWidth = 0, bestHeight = 0;
  for (int across = 1; across <= width / kScreenWidth; ++across) {
    for (int down = 1; down <= height / kScreenHeight; ++down) {
      const int w = kScreenWidth * across, h = kScreenHeight * down;
      // The 5 % test in whole numbers: 4 × 5 is off by 160, and 3200 is within 4000; 3 × 4 is off
      // by 320, and 6400 exceeds 3200.
      if (OffFourThree(w, h) * kTallTolerance > 4 * h) continue;
      const int64_t area = int64_t{w} * h;
      const int64_t bestArea = int64_t{bestWidth} * bestHeight;
      // The larger area wins; between equal areas, the pair nearer 4:3.
      if (area > bestArea ||
          (area == bestArea && OffFourThree(w, h) < OffFourThree(bestWidth, bestHeight))) {
        bestWidth = w;
        bestHeight = h;
      }
    }
  }
  if (bestWidth > 0) return Centred(width, height, bestWidth, bestHeight);
  // No pair fitted: 1024 × 600 gives a height of min(600, 768) = 600 and a width of 800.
  const int pictureHeight = std::min(height, width * 3 / 4);
  return Centred(width, height, pictureHeight * 4 / 3, pictureHeight);
}

}  // namespace

PictureRect PictureIn(int width, int height, PixelShape shape) {
  return shape == PixelShape::kTall ? TallIn(width, height) : SquareIn(width, height);
}

int WindowScale(int usableWidth, int usableHeight) {
  // For 1920 × 1080 this is min(1872 / 320, 984 / 200) = min(5, 4) = 4. A desktop smaller than the
  // frame's room gives zero or less, raised to 1 below.
  const int factor = std::min((usableWidth - kWindowFrameWidth) / kScreenWidth,
                              (usableHeight - kWindowFrameHeight) / kScreenHeight);
  return std::max(factor, 1);
}

AreaSize TallWindowSize(int usableWidth, int usableHeight, int scale) {
  const int width = std::min(usableWidth - kWindowFrameWidth / 2, kScreenWidth * scale);
  const int height = usableHeight - kWindowFrameHeight / 2;
  // Raising the area to at least 320 × 200 keeps a tiny or negative room from giving an empty
  // picture; the smallest result is 266 × 200.
  const PictureRect picture =
      PictureIn(std::max(width, kScreenWidth), std::max(height, kScreenHeight), PixelShape::kTall);
  return {picture.width, picture.height};
}

}  // namespace quillox
