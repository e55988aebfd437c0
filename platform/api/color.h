// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game keeps them: palette entries in the four-byte form of a 256-colour bitmap's
// colour table (blue, green, red, reserved), and plain RGB triples for texts and fades.
#include <array>
#include <cstdint>

namespace quillox {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PaletteEntry {
  uint8_t blue = 0, green = 0, red = 0, reserved = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
  Rgb ToRgb() const { return {red, green, blue}; }
};

using ColorTable = std::array<PaletteEntry, 256>;

// The picture the game draws: 320 × 200 palette indexes, row by row from the top.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
using ScreenPixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;

}  // namespace quillox
