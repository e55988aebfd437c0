#pragma once
// The message loop of the game's window: every pending event goes to the main window's
// handlers, then the window's idle pass fires the frame timer. It never waits for events; the
// display's refresh paces the frames.
#include "app/main_form.h"
#include "platform/sdl/sdl_input.h"

namespace quillox {

// Runs until the main window has ended.
void RunMessageLoop(MainForm& form, SdlInput& input);

}  // namespace quillox
