// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard error box, titled with the game's name. The text always goes to standard error
// as well, so it is not lost where no box can be shown.
#include <string>

#include <SDL.h>

namespace quillox {

// Returns once the player has closed the box. With QUILLOX_NO_MESSAGE_BOX=1 in the environment
// no box is shown: automated runs have no one to click it away.
void ShowErrorBox(const std::string& text, SDL_Window* owner);

}  // namespace quillox
