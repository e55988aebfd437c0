// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 320 × 200 picture lands in the window or on the whole screen, and how large the
// window starts.
#include "platform/api/color.h"
#include "platform/api/screen_device.h"

namespace quillox {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The picture in an area of `width` × `height` pixels (a window's client area or a whole screen),
// centred, black around it.
//
// Square pixels: enlarged by the largest whole factor that fits, so every game pixel becomes an
// equal square; in an area smaller than the picture, the largest size of the same 8:5 proportion.
//
// Tall pixels (the 4:3 look): the largest picture made of whole factors across and down, each
// game pixel an equal block, whose proportion is within 5 % of 4:3 (4 × 5: 1280 × 1000, 1.28;
// 5 × 6: 1600 × 1200, exactly 4:3; 8 × 10; ...). Where no such pair fits (below 1280 × 1000), the
// largest exact 4:3 size, its pixels nearest-neighbour blocks one screen pixel apart in size.
PictureRect PictureIn(int width, int height, PixelShape shape = PixelShape::kSquare);

// Whether every game pixel of `picture` is an equal block of whole screen pixels.
inline bool WholeFactors(const PictureRect& picture) {
  return picture.width % kScreenWidth == 0 && picture.height % kScreenHeight == 0;
}

// Room a window manager's frame and title bar take around a window's client area, with some to
// spare: a window that fills the usable area to its last pixel is a maximised one, not a new one.
inline constexpr int kWindowFrameWidth = 48;
inline constexpr int kWindowFrameHeight = 96;

// The whole factor a new window shows the picture at: the largest one whose window, frame
// included, fits the desktop's usable area of `width` × `height`; at least 1.
int WindowScale(int usableWidth, int usableHeight);

struct AreaSize {
  int width = 0, height = 0;
  friend bool operator==(const AreaSize&, const AreaSize&) = default;
};

// The client area of a new window with tall pixels: the picture PictureIn places in the desktop's
// usable area less half the square window's spare room, at most `scale` times across.
// The whole sizes are few and far apart (4 × 5, then 5 × 6), so the tighter room keeps the common
// 1080-row desktop's 1280 × 1000 rather than falling to an uneven size for want of a few rows
// that a title bar does not need.
AreaSize TallWindowSize(int usableWidth, int usableHeight, int scale);

}  // namespace quillox
