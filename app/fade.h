#pragma once
// Palette fades that cover the screen changes.
#include <cstdint>

#include "platform/api/color.h"

namespace quillox {

class MainForm;

// Moves the palette from the start-up palette toward `target` over `milliseconds`, blocking,
// then leaves the screen filled with the target and the start-up palette back in force. In a
// window, where the palette cannot move, it is a plain wait before the fill.
void FadeTo(MainForm& form, Rgb target, int32_t milliseconds);

// The entry `step`/256 of the way from `base` toward `target`, each byte rounded toward `base`.
PaletteEntry BlendColor(PaletteEntry target, PaletteEntry base, int step);

}  // namespace quillox
