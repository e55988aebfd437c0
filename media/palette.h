// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/api/color.h"

namespace quillox {

// The entry of `table` nearest to `color` by squared RGB distance; the first of equals wins.
uint8_t NearestIndex(const ColorTable& table, Rgb color);

}  // namespace quillox
