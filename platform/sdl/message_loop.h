// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message loop of the game's window: every pending event goes to the game's
// handlers, then the window's idle pass fires the frame timer. It never waits for events; the
// display's refresh paces the frames.
#include "app/game.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"

namespace quillox {

// Runs until the game has ended.
void RunMessageLoop(Game& game, SdlInput& input, SdlScreen& screen);

}  // namespace quillox
