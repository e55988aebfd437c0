// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

namespace quillox {

// Counts milliseconds from SDL's start; 32 bits wrap after about 49 days.
uint32_t SdlClock::Ticks() {
  return SDL_GetTicks();
}

void SdlClock::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

}  // namespace quillox
