/*
 * Maps SDL scancodes to Windows virtual-key numbers, giving 0 for a key that has none here.
 * Letters follow the character the user's layout puts on the key, while digits, keypad and
 * function keys go by position alone. VirtualKeyOf asks SDL for the layout's key and passes it on;
 * VirtualKeyFor works from its two arguments only.
 */
#include "platform/sdl/virtual_keys.h"

namespace quillox {

namespace {

constexpr uint16_t kVkBack = 8;
constexpr uint16_t kVkReturn = 13;
constexpr uint16_t kVkEscape = 27;
constexpr uint16_t kVkSpace = 32;
constexpr uint16_t kVkLeft = 37;
constexpr uint16_t kVkUp = 38;
constexpr uint16_t kVkRight = 39;
constexpr uint16_t kVkDown = 40;
constexpr uint16_t kVk0 = 48;
constexpr uint16_t kVkA = 65;
constexpr uint16_t kVkNumpad0 = 96;
constexpr uint16_t kVkF1 = 112;

uint16_t Offset(uint16_t first, int steps) {
  return static_cast<uint16_t>(first + steps);
}

}  // namespace

uint16_t VirtualKeyFor(SDL_Scancode scancode, SDL_Keycode layoutKey) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    // On a French layout the key at SDL_SCANCODE_Q yields SDLK_a, so the result is 65 + 0 = 65. A
    // layout that yields no Latin letter there, such as a Cyrillic one, falls through to the
    // position: SDL_SCANCODE_C gives 65 + 2 = 67.
    if (layoutKey >= SDLK_a && layoutKey <= SDLK_z) return Offset(kVkA, layoutKey - SDLK_a);
    return Offset(kVkA, scancode - SDL_SCANCODE_A);
  }
  // SDL lists the top row 1 to 9, then 0; so does the keypad.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // SDL_SCANCODE_3 gives 49 + 2 = 51.
    return Offset(kVk0 + 1, scancode - SDL_SCANCODE_1);
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return Offset(kVkNumpad0 + 1, scancode - SDL_SCANCODE_KP_1);
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return Offset(kVkF1, scancode - SDL_SCANCODE_F1);
  }
  switch (scancode) {
    case SDL_SCANCODE_0:
      return kVk0;
    case SDL_SCANCODE_KP_0:
      return kVkNumpad0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return kVkReturn;
    case SDL_SCANCODE_ESCAPE:
      return kVkEscape;
    case SDL_SCANCODE_SPACE:
      return kVkSpace;
    case SDL_SCANCODE_BACKSPACE:
      return kVkBack;
    case SDL_SCANCODE_LEFT:
      return kVkLeft;
    case SDL_SCANCODE_UP:
      return kVkUp;
    case SDL_SCANCODE_RIGHT:
      return kVkRight;
    case SDL_SCANCODE_DOWN:
      return kVkDown;
    default:
      return 0;
  }
}

uint16_t VirtualKeyOf(SDL_Scancode scancode) {
  return VirtualKeyFor(scancode, SDL_GetKeyFromScancode(scancode));
}

}  // namespace quillox
