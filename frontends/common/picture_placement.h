// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 320 × 200 picture lands in the window or on the whole screen, and how large the
// window starts.
#include "platform/api/color.h"

namespace quillox {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The picture in an area of `width` × `height` pixels (a window's client area or a whole screen):
// enlarged by the largest whole factor that fits, so every game pixel becomes an equal square; in
// an area smaller than the picture, the largest size of the same 8:5 proportion. Centred either
// way, black around it.
PictureRect PictureIn(int width, int height);

// Room a window manager's frame and title bar take around a window's client area, with some to
// spare: a window that fills the usable area to its last pixel is a maximised one, not a new one.
inline constexpr int kWindowFrameWidth = 48;
inline constexpr int kWindowFrameHeight = 96;

// The whole factor a new window shows the picture at: the largest one whose window, frame
// included, fits the desktop's usable area of `width` × `height`; at least 1.
int WindowScale(int usableWidth, int usableHeight);

}  // namespace quillox
