// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "rgba_image.h"

// A 32-bit Windows bitmap with an alpha mask (a version 4 header with bit fields), which SDL
// loads with its transparency: the window's own icon, carried inside the program.
std::vector<std::uint8_t> encode_alpha_bmp(const RgbaImage& image);

void write_alpha_bmp(const RgbaImage& image, const std::filesystem::path& path);
