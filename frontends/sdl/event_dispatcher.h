// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the window's events to the game: keys, the switch to the whole screen, the program's
// activation, the pad coming and going, the close command.
#include <SDL.h>

#include <bitset>

#include "app/game.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_input.h"
#include "frontends/sdl/sdl_screen.h"

namespace quillox {

// The pad's buttons and directions reach the game as key events, as the keyboard's do.
void SendPadKeys(Game& game, SdlClock& clock, SdlInput& input);

// What makes the program the active one.
enum class Activation : uint8_t {
  kKeyboardFocus,       // a desktop window: holding the keyboard focus
  kFocusAndVisibility,  // a browser tab: that, and the tab in sight
};

class EventDispatcher {
 public:
  EventDispatcher(Game& game, SdlClock& clock, SdlInput& input, SdlScreen& screen,
                  Activation activation = Activation::kKeyboardFocus)
      : game_(game), clock_(clock), input_(input), screen_(screen), activation_(activation) {}

  void Dispatch(const SDL_Event& event);

 private:
  void DispatchWindowEvent(const SDL_WindowEvent& event);
  // The handlers hear of changes only, as a program's activation is not repeated.
  void UpdateActivation();

  Game& game_;
  SdlClock& clock_;
  SdlInput& input_;
  SdlScreen& screen_;
  Activation activation_;
  std::bitset<SDL_NUM_SCANCODES> switchKeysDown_;
  bool focused_ = false;
  bool shown_ = true;
  bool active_ = false;
};

}  // namespace quillox
