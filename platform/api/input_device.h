// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, mouse and joystick as polled once per frame. Keys come as the game's virtual-key
// codes (platform/api/keys.h), translated at the border.
#include <array>
#include <bitset>

#include "platform/api/keys.h"

namespace quillox {

struct MouseReading {
  int dx = 0, dy = 0;  // motion since the previous reading
  std::array<bool, 3> buttons{};
};

struct JoystickReading {
  bool attached = false;
  int x = 0, y = 0;         // each -300..300, 0 at the centre, before any dead zone
  std::bitset<32> buttons;  // bit n-1 is button n
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  // Whether the game's window is the foreground window; devices read as idle otherwise.
  virtual bool WindowActive() = 0;
  // The keys held down now, by virtual-key code; a pad's held buttons and directions among them
  // as its own codes (kKeyPadA...).
  virtual void ReadKeyboard(KeyboardState& down) = 0;
  // The same keys by where they sit on the keyboard (no pad among them).
  virtual void ReadPhysicalKeys(PhysicalKeyboardState& down) = 0;
  // The virtual-key code the keyboard layout in force gives the key at this place (0 for none):
  // a key is named by the letter on its cap, which the layout knows.
  virtual uint16_t KeyTypedAt(uint16_t physicalKey) = 0;
  virtual MouseReading ReadMouse() = 0;
  virtual JoystickReading ReadJoystick() = 0;
  // A short light pulse of the pad's rumble, where the pad has one.
  virtual void PulsePad() = 0;
};

}  // namespace quillox
