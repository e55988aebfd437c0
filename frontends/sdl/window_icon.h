// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon a desktop shows for the game's window (its task bar, its switcher), carried inside
// the program so that even a copied-out binary has it.
#include <SDL.h>

namespace quillox {

// The 48-pixel icon with its transparency; null if it cannot be read (the caller owns it).
SDL_Surface* LoadWindowIcon();

// Gives the window its icon. A window without one still plays, so a failure is silent.
void SetWindowIcon(SDL_Window* window);

}  // namespace quillox
