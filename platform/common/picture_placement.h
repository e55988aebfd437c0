// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 320 × 200 picture lands: scaled up on a full screen, cropped in the small window.
#include "platform/api/color.h"

namespace quillox {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The window's client area: a little smaller than the picture, which is centred on it.
// Quirk: the crop hides the score line at the top (docs/quirks.md).
inline constexpr int kWindowClientWidth = 312;
inline constexpr int kWindowClientHeight = 173;

// The picture centred on the window's client area: it starts left of and above the client origin,
// so its edges fall outside.
inline constexpr PictureRect kWindowPicture{(kWindowClientWidth - kScreenWidth) / 2,
                                            (kWindowClientHeight - kScreenHeight) / 2, kScreenWidth,
                                            kScreenHeight};

// The picture on a whole screen of `width` × `height` pixels: enlarged by the largest whole factor
// that fits, so every game pixel becomes an equal square; on a screen smaller than the picture,
// the largest size of the same 8:5 proportion. Centred either way.
PictureRect FullScreenPicture(int width, int height);

}  // namespace quillox
