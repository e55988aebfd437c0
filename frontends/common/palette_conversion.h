// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the game's picture of palette indexes into true-colour pixels, as the video card's
// palette does in an 8-bit mode. Runs once for every picture shown.
#include <cstdint>

#include "platform/api/color.h"

namespace quillox {

// Writes kScreenWidth × kScreenHeight pixels, row by row, to `argb` as 0xAARRGGBB, fully opaque.
// Each thread that converts keeps a table of the colours of every pair of indexes (512 KiB), made
// again whenever the palette differs from the last one converted through.
void ConvertThroughPalette(const ScreenPixels& pixels, const ColorTable& palette, uint32_t* argb);

}  // namespace quillox
