// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/scripted_input.h"

namespace quillox {

// Answers the game's input readings from fields the script sets: keys and buttons stay as they are
// until the script changes them, while mouse motion is given out once and then cleared.
void ScriptedInput::ReadKeyboard(KeyboardState& down) {
  down = keys;
  padKeys_.MarkHeld(down);
}

void ScriptedInput::ReadPhysicalKeys(PhysicalKeyboardState& down) {
  down = physicalKeys;
  for (int key = 1; key < kKeyCodeCount; ++key) {
    if (keys[key]) down[PhysicalKeyOnUsKeyboard(static_cast<uint16_t>(key))] = true;
  }
  // Entry 0 stands for no key, as in KeyTypedAt, so it is cleared whatever the loop set.
  down[0] = false;
}

uint16_t ScriptedInput::KeyTypedAt(uint16_t physicalKey) {
  for (int key = 1; key < kKeyCodeCount; ++key) {
    const auto code = static_cast<uint16_t>(key);
    if (physicalKey != 0 && PhysicalKeyOnUsKeyboard(code) == physicalKey) return code;
  }
  return 0;
}

MouseReading ScriptedInput::ReadMouse() {
  const MouseReading reading = mouse;
  mouse.dx = 0;
  mouse.dy = 0;
  return reading;
}

JoystickReading ScriptedInput::ReadJoystick() {
  return pad ? PadJoystickReading(*pad) : joystick;
}

void ScriptedInput::PulsePad() {
  if (pad) ++padPulses;
}

void ScriptedInput::SendPadKeys(uint32_t nowMs, const PadKeys::KeyEvent& send) {
  // Null when the pad is out or the program inactive.
  padKeys_.Update(pad && active ? &*pad : nullptr, nowMs, send);
}

}  // namespace quillox
