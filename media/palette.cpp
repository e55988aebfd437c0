// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/palette.h"

namespace quillox {

uint8_t NearestIndex(const ColorTable& table, Rgb color) {
  int best = 0;
  // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always taken
  // first and `best` names a compared entry.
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

void NearestColors::Use(const ColorTable& palette) {
  if (SamePalette(palette, palette_)) return;
  palette_ = palette;
  // The remembered indexes belong to the old palette and could name quite different colours in the
  // new one.
  found_.clear();
}

uint8_t NearestColors::Find(Rgb color) {
  // Searched in order; the list gains one entry per distinct colour until the palette changes.
  for (const auto& [known, index] : found_) {
    if (known == color) return index;
  }
  const uint8_t index = NearestIndex(palette_, color);
  found_.emplace_back(color, index);
  return index;
}

}  // namespace quillox
