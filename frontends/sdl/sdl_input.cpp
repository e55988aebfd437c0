// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_input.h"

#include "frontends/sdl/virtual_keys.h"

namespace quillox {

SdlInput::SdlInput(const SdlWindowSlot& slot) : slot_(slot) {}

bool SdlInput::WindowActive() {
  return slot_.window && (SDL_GetWindowFlags(slot_.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlInput::ReadKeyboard(KeyboardState& down) {
  down.fill(false);
  int count = 0;
  const Uint8* pressed = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode) {
    if (!pressed[scancode]) continue;
    if (SwitchesFullScreen(static_cast<SDL_Scancode>(scancode), SDL_GetModState())) continue;
    if (const uint16_t key = VirtualKeyOf(static_cast<SDL_Scancode>(scancode))) down[key] = true;
  }
  padKeys_.MarkHeld(down);
}

// SDL's scancodes are the physical keys' numbers; the switch between window and full screen is
// the window's, never the game's, so Enter held with Alt and F11 are left out here too.
void SdlInput::ReadPhysicalKeys(PhysicalKeyboardState& down) {
  down.fill(false);
  int count = 0;
  const Uint8* pressed = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count && scancode < kPhysicalKeyCount; ++scancode) {
    if (!pressed[scancode]) continue;
    if (SwitchesFullScreen(static_cast<SDL_Scancode>(scancode), SDL_GetModState())) continue;
    down[scancode] = true;
  }
}

uint16_t SdlInput::KeyTypedAt(uint16_t physicalKey) {
  if (physicalKey >= SDL_NUM_SCANCODES) return 0;
  return VirtualKeyOf(static_cast<SDL_Scancode>(physicalKey));
}

MouseReading SdlInput::ReadMouse() {
  MouseReading reading;
  const Uint32 buttons = SDL_GetRelativeMouseState(&reading.dx, &reading.dy);
  // The buttons in the order the game counts them: left, right, middle.
  reading.buttons = {(buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0,
                     (buttons & SDL_BUTTON_MMASK) != 0};
  return reading;
}

JoystickReading SdlInput::ReadJoystick() {
  return pad_.Reading();
}

void SdlInput::SendPadKeys(uint32_t nowMs, const PadKeys::KeyEvent& send) {
  const PadState pad = pad_.State();
  padKeys_.Update(pad_.Attached() && WindowActive() ? &pad : nullptr, nowMs, send);
}

}  // namespace quillox
