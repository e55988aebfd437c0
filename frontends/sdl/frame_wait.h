// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame loop's sleep before each frame (frame_pacer.h): until the next picture is due, with
// the events handed on as they come, and cut short by a key so that the frame that reads it runs
// at once and its picture shows it, instead of waiting out the rest of the refresh.
#include <SDL.h>

#include <functional>

#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_screen.h"

namespace quillox {

// Returns when the screen's next picture is due, or an extra picture may answer a key or mouse
// button that came, or `ended` says the program is ending; every event that has come by then
// has gone to `handle`.
void AwaitNextPicture(SdlClock& clock, const SdlScreen& screen,
                      const std::function<void(const SDL_Event&)>& handle,
                      const std::function<bool()>& ended);

}  // namespace quillox
