// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "rgba_image.h"

// A PNG of 8-bit RGBA, every row filtered by its left neighbour, the pixels in one zlib stream.
std::vector<std::uint8_t> encode_png(const RgbaImage& image);

void write_png(const RgbaImage& image, const std::filesystem::path& path);
