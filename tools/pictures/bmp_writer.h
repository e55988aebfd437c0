// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "canvas.h"

// An uncompressed 8-bit Windows bitmap: file header, 40-byte information
// header, a full 256-entry colour table (the used colours first, then black)
// and the rows bottom-up, each padded to four bytes.
std::vector<std::uint8_t> encode_bmp(const Canvas& canvas);

void write_bmp(const Canvas& canvas, const std::filesystem::path& path);
