// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Palette fades that cover the screen changes.
#include <cstdint>

#include "platform/api/clock.h"
#include "platform/api/color.h"

namespace quillox {

class Display;

// Moves the palette from the start-up palette toward `target` over `milliseconds`, blocking,
// then leaves the screen filled with the target and the start-up palette back in force.
void FadeTo(Display& display, Clock& clock, Rgb target, int32_t milliseconds);

// The entry `step`/256 of the way from `base` toward `target`, each byte rounded toward `base`.
PaletteEntry BlendColor(PaletteEntry target, PaletteEntry base, int step);

}  // namespace quillox
