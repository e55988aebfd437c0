// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/palette_conversion.h"

#include <array>
#include <cstddef>

namespace quillox {

void ConvertThroughPalette(const ScreenPixels& pixels, const ColorTable& palette, uint32_t* argb) {
  // Each of the 64000 pixels becomes one table look-up instead of four byte shuffles.
  std::array<uint32_t, 256> colorOf;
  for (std::size_t i = 0; i < colorOf.size(); ++i) {
    const PaletteEntry& entry = palette[i];
    colorOf[i] = 0xFF000000u | uint32_t{entry.red} << 16 | uint32_t{entry.green} << 8 | entry.blue;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i)
    argb[i] = colorOf[pixels[i]];
}

}  // namespace quillox
