// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/api/color.h"

namespace quillox {

// Whether two palettes are the same, every byte of every entry.
inline bool SamePalette(const ColorTable& a, const ColorTable& b) {
  return std::memcmp(a.data(), b.data(), sizeof(ColorTable)) == 0;
}

// The entry of `table` nearest to `color` by squared RGB distance; the first of equals wins.
uint8_t NearestIndex(const ColorTable& table, Rgb color);

// NearestIndex over one palette, remembered: a frame's texts ask for the same few colours again
// and again, and each search may walk the whole palette.
class NearestColors {
 public:
  // The palette to search from now on; what was found in another one is forgotten.
  void Use(const ColorTable& palette);
  uint8_t Find(Rgb color);

 private:
  ColorTable palette_{};
  std::vector<std::pair<Rgb, uint8_t>> found_;
};

}  // namespace quillox
