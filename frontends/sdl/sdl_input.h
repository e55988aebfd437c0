// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, mouse and the game pad through SDL, polled once per frame.
#include <SDL.h>

#include "frontends/common/pad_keys.h"
#include "frontends/sdl/sdl_gamepad.h"
#include "frontends/sdl/sdl_window_slot.h"
#include "platform/api/input_device.h"

namespace quillox {

class SdlInput : public InputDevice {
 public:
  // Opens the first joystick if one is attached.
  explicit SdlInput(const SdlWindowSlot& slot);

  bool WindowActive() override;
  void ReadKeyboard(KeyboardState& down) override;
  void ReadPhysicalKeys(PhysicalKeyboardState& down) override;
  uint16_t KeyTypedAt(uint16_t physicalKey) override;
  MouseReading ReadMouse() override;
  JoystickReading ReadJoystick() override;
  void PulsePad() override { pad_.Pulse(); }

  // Sends the pad's key events due at `nowMs`; nothing is held while the window is in the
  // background, as no key events reach it then.
  void SendPadKeys(uint32_t nowMs, const PadKeys::KeyEvent& send);

  // Follows joysticks being plugged in and pulled out; true when the pad in use went away.
  void JoystickAdded(int deviceIndex) { pad_.Added(deviceIndex); }
  bool JoystickRemoved(SDL_JoystickID instance) { return pad_.Removed(instance); }

 private:
  const SdlWindowSlot& slot_;
  SdlGamepad pad_;
  PadKeys padKeys_;
};

}  // namespace quillox
