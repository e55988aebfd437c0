// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A box of pixels, both edges included.
struct Rect {
  int left;
  int top;
  int right;
  int bottom;

  constexpr bool contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};
