// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 256-colour picture as the game's picture files hold it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/api/color.h"

namespace quillox {

struct Bitmap {
  int width = 0;
  int height = 0;
  ColorTable colors{};          // all 256 entries as stored, reserved bytes included
  std::vector<uint8_t> pixels;  // width × height colour indexes, top row first
};

// Reads an uncompressed 8-bit BMP file with a 40-byte information header and a colour table of
// up to 256 entries (missing entries read as zero). Returns false with a reason in `error` for
// anything else, or for a file that is cut short.
bool ReadBmp(std::span<const unsigned char> file, Bitmap& out, std::string& error);

// Writes the picture as an 8-bit BMP with a full 256-entry colour table, rows bottom-up.
std::vector<unsigned char> WriteBmp(const Bitmap& bitmap);

}  // namespace quillox
