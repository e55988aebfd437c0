// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window, shared by the stand-ins that need it: the screen makes and destroys it,
// the desktop captions it, the input asks whether it has the focus. The caption is kept here so
// that one set before the window exists is the one it is made with.
#include <string>

#include <SDL.h>

namespace quillox {

struct SdlWindowSlot {
  SDL_Window* window = nullptr;
  bool fullScreen = false;
  std::string caption{"Quillox"};
};

}  // namespace quillox
