#pragma once
// Keyboard, mouse and joystick as the simulator's script sets them.
#include "platform/api/input_device.h"

namespace quillox {

class ScriptedInput : public InputDevice {
 public:
  bool WindowActive() override { return active; }
  void ReadKeyboard(KeyboardState& down) override { down = keys; }
  MouseReading ReadMouse() override;
  JoystickReading ReadJoystick() override { return joystick; }

  bool active = true;
  KeyboardState keys{};
  MouseReading mouse;  // motion gathers until the next reading
  JoystickReading joystick = Centred();

 private:
  static JoystickReading Centred() {
    JoystickReading stick;
    stick.attached = true;
    return stick;
  }
};

}  // namespace quillox
