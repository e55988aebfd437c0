// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL keys as the game knows them: Windows virtual-key codes. Key events and the polled
// keyboard state go through the same translation, so a key means the same in both.
#include <cstdint>

#include <SDL.h>

#include "platform/api/keys.h"

namespace quillox {

// The virtual-key code of the physical key `scancode`, whose letter in the current keyboard
// layout is `layoutKey`; 0 for keys the game has no code for. Letter keys take the layout's
// letter (Z and Y swap places on a German or Czech keyboard); a letter key whose layout letter is
// not a Latin one keeps the letter of its place. Keypad digits keep their keypad codes whatever
// Num Lock says.
uint16_t VirtualKeyFor(SDL_Scancode scancode, SDL_Keycode layoutKey);

// The virtual-key code of a physical key in the keyboard layout in force.
uint16_t VirtualKeyOf(SDL_Scancode scancode);

// The key of a key-down or key-up event; an auto-repeated key-down is a key-down like any other.
inline uint16_t VirtualKeyOf(const SDL_KeyboardEvent& event) {
  return VirtualKeyOf(event.keysym.scancode);
}

// A key event as the game hears it: the virtual-key code (0 for a key without one, such as
// Shift) and the physical key, which is SDL's scancode (0 beyond the byte the game keeps).
struct KeyOfEvent {
  uint16_t key = 0;
  uint16_t physicalKey = 0;
  bool Known() const { return key != 0 || physicalKey != 0; }
};
inline KeyOfEvent KeyOf(const SDL_KeyboardEvent& event) {
  const SDL_Scancode scancode = event.keysym.scancode;
  return {VirtualKeyOf(scancode),
          static_cast<uint16_t>(scancode < kPhysicalKeyCount ? scancode : SDL_SCANCODE_UNKNOWN)};
}

// Alt+Enter or F11: the switch between window and full screen. The game never hears these keys.
bool SwitchesFullScreen(SDL_Scancode scancode, SDL_Keymod modifiers);
inline bool SwitchesFullScreen(const SDL_KeyboardEvent& event) {
  return SwitchesFullScreen(event.keysym.scancode, static_cast<SDL_Keymod>(event.keysym.mod));
}

}  // namespace quillox
