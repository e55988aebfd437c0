// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_palette.h"

#include <algorithm>

#include "media/picture_list.h"

// Builds one shared palette by filling the fixed slots first, then giving each picture's unseen
// colours the lowest free slot; taken tells real entries from unused ones, whose default colour
// must not count as present.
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
  for (const quillox::FixedPaletteSlot& fixed : quillox::kFixedPaletteSlots) {
    palette.slots[fixed.slot] = {fixed.color.r, fixed.color.g, fixed.color.b};
    palette.taken[fixed.slot] = true;
  }
  for (const Picture& picture : pictures) {
    int added = 0;
    for (const Rgb& colour : picture.canvas.colour_table()) {
      // Colours are placed as they are met, so this also skips repeats within one table.
      if (palette.holds(colour)) continue;
      const auto free = std::find(palette.taken.begin(), palette.taken.end(), false);
      if (free == palette.taken.end()) break;  // full: the colour is dropped
      *free = true;
      palette.slots[free - palette.taken.begin()] = colour;
      ++added;
    }
    // Pushed even when 0, so indexes keep matching those of pictures.
    palette.added_by_picture.push_back(added);
  }
  return palette;
}
