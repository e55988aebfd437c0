// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, mouse, joystick and game pad as the simulator's script sets them.
#include <optional>

#include "frontends/common/pad_keys.h"
#include "frontends/common/pad_state.h"
#include "platform/api/input_device.h"

namespace quillox {

class ScriptedInput : public InputDevice {
 public:
  bool WindowActive() override { return active; }
  void ReadKeyboard(KeyboardState& down) override;
  // The simulated keyboard is a US one: each held key at its place there, and the keys held by
  // their place alone.
  void ReadPhysicalKeys(PhysicalKeyboardState& down) override;
  uint16_t KeyTypedAt(uint16_t physicalKey) override;
  MouseReading ReadMouse() override;
  // The game pad while one is plugged in, else the plain joystick.
  JoystickReading ReadJoystick() override;
  void PulsePad() override;

  // Sends the pad's key events due at `nowMs` to `send`.
  void SendPadKeys(uint32_t nowMs, const PadKeys::KeyEvent& send);

  bool active = true;
  KeyboardState keys{};
  PhysicalKeyboardState physicalKeys{};  // keys held that have no virtual-key code (Shift)
  MouseReading mouse;                    // motion gathers until the next reading
  JoystickReading joystick = Centred();
  std::optional<PadState> pad;  // a game pad plugged in
  int padPulses = 0;            // rumble pulses asked of a plugged pad since the last dump

 private:
  static JoystickReading Centred() {
    JoystickReading stick;
    stick.attached = true;
    return stick;
  }
  PadKeys padKeys_;
};

}  // namespace quillox
