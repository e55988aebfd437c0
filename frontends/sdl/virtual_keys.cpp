// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/virtual_keys.h"

namespace quillox {

namespace {

// Turns SDL scancodes into the game's key codes: runs of neighbouring keys by their distance from
// the run's first key, single keys by a switch. This needs both numberings to be consecutive
// within a run.
uint16_t Offset(uint16_t first, int steps) {
  return static_cast<uint16_t>(first + steps);
}

}  // namespace

uint16_t VirtualKeyFor(SDL_Scancode scancode, SDL_Keycode layoutKey) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    // The layout's letter wins over the place: the key at Y's place on a German keyboard gives
    // SDLK_z, 25 steps from SDLK_a, so kKeyA + 25.
    if (layoutKey >= SDLK_a && layoutKey <= SDLK_z) return Offset(kKeyA, layoutKey - SDLK_a);
    return Offset(kKeyA, scancode - SDL_SCANCODE_A);
  }
  // SDL lists the top row 1 to 9, then 0; so does the keypad.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // The 5 key is 4 steps past the 1 key: kKey0 + 1 + 4.
    return Offset(kKey0 + 1, scancode - SDL_SCANCODE_1);
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return Offset(kKeyNumpad0 + 1, scancode - SDL_SCANCODE_KP_1);
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return Offset(kKeyF1, scancode - SDL_SCANCODE_F1);
  }
  switch (scancode) {
    // Zero comes after 9 in SDL but before 1 here, so the offsets above cannot cover it.
    case SDL_SCANCODE_0:
      return kKey0;
    case SDL_SCANCODE_KP_0:
      return kKeyNumpad0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return kKeyEnter;
    case SDL_SCANCODE_ESCAPE:
      return kKeyEsc;
    case SDL_SCANCODE_SPACE:
      return kKeySpace;
    case SDL_SCANCODE_BACKSPACE:
      return kKeyBackspace;
    case SDL_SCANCODE_LEFT:
      return kKeyLeft;
    case SDL_SCANCODE_UP:
      return kKeyUp;
    case SDL_SCANCODE_RIGHT:
      return kKeyRight;
    case SDL_SCANCODE_DOWN:
      return kKeyDown;
    default:
      return 0;
  }
}

uint16_t VirtualKeyOf(SDL_Scancode scancode) {
  return VirtualKeyFor(scancode, SDL_GetKeyFromScancode(scancode));
}

bool SwitchesFullScreen(SDL_Scancode scancode, SDL_Keymod modifiers) {
  if (scancode == SDL_SCANCODE_F11) return true;
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  // KMOD_ALT holds the bits of both Alt keys, so either one will do.
  return enter && (modifiers & KMOD_ALT) != 0;
}

}  // namespace quillox
