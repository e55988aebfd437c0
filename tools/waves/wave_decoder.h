// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "wave_format.h"

// Reads back a file made by encode_wave and insists on its exact layout
// ("fmt " of 16 bytes, then "data", then at most the pad byte); anything else
// throws std::runtime_error. The samples come back at the stored steps.
Sound decode_wave(const std::vector<std::uint8_t>& file);
