// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_session.h"

#include <iostream>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "frontends/sdl/pad_mappings.h"
#include "frontends/sdl/sdl_start_environment.h"

namespace quillox {

SdlSession::SdlSession() {
  KeepSdlFromOpeningPadMappings();
  {
    const SdlStartEnvironment starting;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
  }
  // Finding no display, SDL falls back to drawing where no one sees it; a game left running
  // invisibly must rather say why it cannot start. Asking for such a driver by name still works.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error("No display to open the game's window on (is DISPLAY set?)");
  }
}

void SdlSession::StartPads(const std::optional<std::filesystem::path>& configFolder) {
  if (padsStarted_) return;
  padsStarted_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "Quillox: no game pads: " << SDL_GetError() << "\n";
    return;
  }
  // Before SDL's events announce the pads already plugged in, which opens them by their mapping.
  LoadPadMappings(configFolder);
}

SdlSession::~SdlSession() {
  SDL_Quit();
}

}  // namespace quillox
