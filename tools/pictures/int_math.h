// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// Integer helpers so that every pixel is decided by exact arithmetic and the
// pictures come out byte for byte the same on every machine.

// Largest r with r * r <= value, for value >= 0.
constexpr int isqrt(int value) {
  int root = 0;
  while ((root + 1) * (root + 1) <= value)
    ++root;
  return root;
}

// Threshold 0..15 of the 4x4 ordered-dither matrix at (x, y).
constexpr int bayer4(int x, int y) {
  constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kMatrix[y & 3][x & 3];
}

// Picks a step of a ramp of `steps` colours for a level of 0..4095, dithering
// between the two nearest steps so gradients stay smooth with few colours.
constexpr int dithered_step(int level, int steps, int x, int y) {
  const int scaled = std::clamp(level, 0, 4095) * (steps - 1);
  const int step = scaled / 4095;
  const int fraction16 = (scaled % 4095) * 16 / 4095;
  return std::min(step + (fraction16 > bayer4(x, y) ? 1 : 0), steps - 1);
}
