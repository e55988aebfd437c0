// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_clock.h"

#include <SDL.h>

namespace quillox {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()), countsPerSecond_(SDL_GetPerformanceFrequency()) {}

uint32_t SdlClock::Ticks() {
  // Whole milliseconds of the whole time since the start, never of one frame: the fractions a
  // frame at 120 or 144 Hz leaves over are carried to the next, so the lags add up to the time.
  const Uint64 counts = SDL_GetPerformanceCounter() - start_;
  return static_cast<uint32_t>(counts / countsPerSecond_ * 1000 +
                               counts % countsPerSecond_ * 1000 / countsPerSecond_);
}

double SdlClock::FineMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
         static_cast<double>(countsPerSecond_);
}

void SdlClock::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

}  // namespace quillox
