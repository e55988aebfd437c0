// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fade.h"

#include <cstdlib>

#include "app/display.h"

namespace quillox {
namespace {

uint8_t BlendByte(uint8_t target, uint8_t base, int step) {
  const int d = (int{target} - int{base}) * step;
  // Division by 256 rounding toward zero: a negative step must not overshoot below the target.
  const int q = d < 0 ? (d + 255) >> 8 : d >> 8;
  return static_cast<uint8_t>(base + q);
}

}  // namespace

PaletteEntry BlendColor(PaletteEntry target, PaletteEntry base, int step) {
  return {BlendByte(target.blue, base.blue, step), BlendByte(target.green, base.green, step),
          BlendByte(target.red, base.red, step), 0};
}

void FadeTo(Display& display, Clock& clock, Rgb target, int32_t milliseconds) {
  if (!display.Initialized()) return;
  const uint8_t fill = display.MatchColor(target);  // against the palette before the fade
  const PaletteEntry targetEntry{target.b, target.g, target.r, 0};

  // The window converts its pictures through the palette as the full screen does, so both fade.
  bool moved = false;
  const uint32_t start = clock.Ticks();
  for (;;) {
    const int64_t elapsed = std::abs(int64_t{static_cast<int32_t>(clock.Ticks() - start)});
    if (elapsed >= milliseconds) break;
    const int step = static_cast<int>(static_cast<double>(elapsed) / milliseconds * 255);
    for (int i = 0; i < 256; ++i) {
      display.screenPalette[i] = BlendColor(targetEntry, display.defaultPalette[i], step);
    }
    // Waits for the vertical blank: at most one palette change per refresh.
    display.UpdatePalette();
    moved = true;
  }
  for (int i = 0; i < 4; ++i) {
    display.Fill(fill);
    display.Present();
  }
  if (moved) {
    display.screenPalette = display.defaultPalette;
    display.UpdatePalette();
  }
  display.Fill(fill);
  display.Present();
}

}  // namespace quillox
