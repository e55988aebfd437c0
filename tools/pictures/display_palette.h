// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "pictures.h"

// The 256-colour palette the game builds at start-up: sixteen fixed colours,
// then every new colour of the pictures' tables in image-list order, while
// slots last. A picture whose colours do not all get a slot is shown in
// substitute colours, so the tool refuses to write such a set.
struct DisplayPalette {
  std::array<Rgb, 256> slots{};
  std::array<bool, 256> taken{};
  // How many slots each picture's table took, in the pictures' order.
  std::vector<int> added_by_picture;

  int free_slots() const;
  bool holds(Rgb colour) const;
};

DisplayPalette merge_colour_tables(const std::vector<Picture>& pictures);
