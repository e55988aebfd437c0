// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_palette.h"

#include <algorithm>

namespace {

struct FixedSlot {
  int slot;
  Rgb colour;
};

// The colours that are always present, at both ends of the palette.
constexpr std::array<FixedSlot, 16> kFixedSlots = {{
    {0, {0, 0, 0}},
    {1, {128, 0, 0}},
    {2, {0, 128, 0}},
    {3, {128, 128, 0}},
    {4, {0, 0, 128}},
    {5, {128, 0, 128}},
    {6, {0, 128, 128}},
    {7, {192, 192, 192}},
    {248, {128, 128, 128}},
    {249, {255, 0, 0}},
    {250, {0, 255, 0}},
    {251, {255, 255, 0}},
    {252, {0, 0, 255}},
    {253, {255, 0, 255}},
    {254, {0, 255, 255}},
    {255, {255, 255, 255}},
}};

}  // namespace

int DisplayPalette::free_slots() const {
  return static_cast<int>(std::count(taken.begin(), taken.end(), false));
}

bool DisplayPalette::holds(Rgb colour) const {
  for (int slot = 0; slot < 256; ++slot) {
    if (taken[slot] && slots[slot] == colour) return true;
  }
  return false;
}

DisplayPalette merge_colour_tables(const std::vector<Picture>& pictures) {
  DisplayPalette palette;
  for (const FixedSlot& fixed : kFixedSlots) {
    palette.slots[fixed.slot] = fixed.colour;
    palette.taken[fixed.slot] = true;
  }
  for (const Picture& picture : pictures) {
    int added = 0;
    for (const Rgb& colour : picture.canvas.colour_table()) {
      if (palette.holds(colour)) continue;
      const auto free = std::find(palette.taken.begin(), palette.taken.end(), false);
      if (free == palette.taken.end()) break;  // full: the colour is dropped
      *free = true;
      palette.slots[free - palette.taken.begin()] = colour;
      ++added;
    }
    palette.added_by_picture.push_back(added);
  }
  return palette;
}
