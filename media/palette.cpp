// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/palette.h"

namespace quillox {

uint8_t NearestIndex(const ColorTable& table, Rgb color) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    const int dr = table[i].red - color.r;
    const int dg = table[i].green - color.g;
    const int db = table[i].blue - color.b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace quillox
