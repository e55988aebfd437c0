// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "greys.h"
#include "pictures.h"

namespace {

constexpr int kPaddleHeight = 10;

// The bar is a polished rod lit from above: a bright band just under the top
// bevel fading down to the shadowed underside.
constexpr std::array<int, kPaddleHeight> kRodRows = {221, 255, 236, 208, 176,
                                                     160, 144, 128, 112, 80};
// The end caps sit a shade darker so the ends read at a glance.
constexpr std::array<int, kPaddleHeight> kCapRows = {221, 208, 192, 160, 144, 128, 112, 96, 80, 64};

constexpr int kCapWidth = 4;
constexpr Rgb kBevelLight = grey(221);
constexpr Rgb kBevelDark = grey(64);
constexpr Rgb kGroove = grey(96);

}  // namespace

Canvas draw_paddle(int width) {
  Canvas paddle(width, kPaddleHeight, kBevelLight);
  for (int y = 0; y < kPaddleHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool in_cap = x < kCapWidth || x >= width - kCapWidth;
      paddle.set(x, y, grey(in_cap ? kCapRows[y] : kRodRows[y]));
    }
  }
  // Grooves part the caps from the rod.
  for (int y = 1; y < kPaddleHeight - 1; ++y) {
    paddle.set(kCapWidth, y, kGroove);
    paddle.set(width - kCapWidth - 1, y, kGroove);
  }
  // Bevel: light along the top and left, dark along the right and bottom.
  for (int x = 0; x < width; ++x) {
    paddle.set(x, 0, kBevelLight);
    paddle.set(x, kPaddleHeight - 1, kBevelDark);
  }
  for (int y = 0; y < kPaddleHeight - 1; ++y) {
    paddle.set(0, y, kBevelLight);
    paddle.set(width - 1, y, kBevelDark);
  }
  return paddle;
}
