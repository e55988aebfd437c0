// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game pad through SDL: a pad SDL's game-controller layer knows (from its own list, Steam's
// or the player's mappings: frontends/sdl/pad_mappings.h) is read by its mapping; any other
// joystick raw, as the first joystick always was. One pad is used at a time: the first
// one plugged in, and when it is pulled out, the next one still connected.
#include <SDL.h>

#include "frontends/common/pad_state.h"
#include "platform/api/input_device.h"

namespace quillox {

class SdlGamepad {
 public:
  // Opens the first joystick already attached.
  SdlGamepad();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Follows joysticks being plugged in and pulled out. Removed tells whether the joystick that
  // went away was the pad in use.
  void Added(int deviceIndex);
  bool Removed(SDL_JoystickID instance);

  bool Attached() const { return joystick_ != nullptr; }
  // The pad's buttons and axes; a raw joystick gives its first button as A, its first hat as the
  // D-pad and its first two axes as the left stick.
  PadState State() const;
  // As the game's joystick mode reads it: a mapped pad by its mapping (A is button 1), a raw
  // joystick by its own first two axes (or its hat) and its first 32 buttons.
  JoystickReading Reading() const;
  // A short light rumble, where the pad has one.
  void Pulse();

 private:
  SDL_GameController* controller_ = nullptr;  // set while the pad is read through its mapping
  SDL_Joystick* joystick_ = nullptr;          // the pad's joystick, mapped or raw
};

}  // namespace quillox
