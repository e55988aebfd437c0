// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/palette_conversion.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace quillox {
namespace {

constexpr std::size_t kPairs = 256 * 256;

// The true colours of every two neighbouring indexes, keyed by the two index bytes read as one
// 16-bit number: one look-up and one 8-byte store convert two pixels. The table is made anew only
// when the palette changes, which is rare but in fades.
struct PairTable {
  ColorTable palette{};
  bool made = false;
  std::unique_ptr<uint64_t[]> colors = std::make_unique<uint64_t[]>(kPairs);

  void Make(const ColorTable& newPalette) {
    palette = newPalette;
    made = true;
    uint64_t single[256];
    for (std::size_t i = 0; i < 256; ++i) {
      const PaletteEntry& entry = palette[i];
      single[i] = 0xFF000000u | uint32_t{entry.red} << 16 | uint32_t{entry.green} << 8 | entry.blue;
    }
    // The key's high byte and the pair's high half are the same pixel of the two, whichever
    // comes first in memory on this machine: the second on a little-endian one, the first on a
    // big-endian one.
    for (std::size_t high = 0; high < 256; ++high) {
      uint64_t* pairs = &colors[high << 8];
      for (std::size_t low = 0; low < 256; ++low)
        pairs[low] = single[high] << 32 | single[low];
    }
  }
};

}  // namespace

void ConvertThroughPalette(const ScreenPixels& pixels, const ColorTable& palette, uint32_t* argb) {
  // One table per thread that converts (the window's): it stays made from one picture to the next.
  thread_local PairTable table;
  if (!table.made || std::memcmp(&palette, &table.palette, sizeof palette) != 0)
    table.Make(palette);
  const uint8_t* in = pixels.data();
  const uint64_t* colors = table.colors.get();
  // Sixteen pixels a round, so the count and the jump are paid once for eight look-ups.
  constexpr std::size_t kRound = 16;
  static_assert(kScreenWidth * kScreenHeight % kRound == 0);
  for (std::size_t i = 0; i < pixels.size(); i += kRound) {
    for (std::size_t k = i; k < i + kRound; k += 2) {
      uint16_t key;
      std::memcpy(&key, in + k, sizeof key);
      std::memcpy(argb + k, &colors[key], sizeof(uint64_t));
    }
  }
}

}  // namespace quillox
