// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "display_palette.h"
#include "pictures.h"

// Checks the promises the game's code makes about its pictures: names, sizes
// and key colours, the brick joints, the edges of the play field, where the
// title screens keep their drawing, and that every colour reaches the display
// palette. Returns one line per broken promise; none means the set is good.
std::vector<std::string> check_pictures(const std::vector<Picture>& pictures,
                                        const DisplayPalette& palette);
