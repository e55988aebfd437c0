// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the game's picture of palette indexes into true-colour pixels, as the video card's
// palette does in an 8-bit mode. Runs once for every picture shown.
#include <cstdint>

#include "platform/api/color.h"

namespace quillox {

// Writes kScreenWidth × kScreenHeight pixels, row by row, to `argb` as 0xAARRGGBB, fully opaque.
void ConvertThroughPalette(const ScreenPixels& pixels, const ColorTable& palette, uint32_t* argb);

}  // namespace quillox
