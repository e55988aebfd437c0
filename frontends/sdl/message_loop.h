// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message loop of the game's window: it sleeps until the display's refresh is due for the
// next picture (or a key is pressed), every pending event goes to the game's handlers, then the
// window's idle pass fires the frame timer. After the frame, a sound device with nothing to
// play is let rest; after the first picture's, the sound device starts opening.
#include <functional>

#include "app/game.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_input.h"
#include "frontends/sdl/sdl_screen.h"
#include "frontends/sdl/sdl_sound.h"

namespace quillox {

// Runs until the game has ended; `afterFirstPicture` once, after the frame that showed the first
// picture.
void RunMessageLoop(Game& game, SdlClock& clock, SdlInput& input, SdlScreen& screen,
                    SdlSound& sound, const std::function<void()>& afterFirstPicture);

}  // namespace quillox
