#pragma once
// Keyboard, mouse and joystick, polled once per frame. In keyboard mode the paddle asks
// IsKeyDown; in mouse and joystick modes it reads InputStates, which the chosen device fills.
#include <array>
#include <bitset>
#include <cstdint>

#include "platform/api/input_device.h"

namespace quillox {

// Bits of InputStates.
enum InputState : int {
  StateUp = 0,
  StateDown = 1,
  StateLeft = 2,
  StateRight = 3,
  StateButton1 = 4,  // StateButton1 + n - 1 is button n, up to StateButton32
  StateButton32 = 35,
};
using InputStateSet = std::bitset<36>;

struct InputDeviceSwitch {
  bool Enabled = true;
  bool BindInputStates = false;  // whether the device's states reach InputStates
};

class InputDevices {
 public:
  explicit InputDevices(InputDevice& device) : device_(device) {}

  // As the window sets them up: every device on, mouse and joystick feeding InputStates.
  InputDeviceSwitch Keyboard{true, false};
  InputDeviceSwitch Mouse{true, true};
  InputDeviceSwitch Joystick{true, true};

  // Reads every device anew, joystick, keyboard, mouse; a disabled device, or any device while
  // the window is in the background, reads as idle.
  void UpdateInput();
  // Whether the key was down at the last update; false for codes outside 1..255 and while the
  // keyboard is disabled.
  bool IsKeyDown(int virtualKey) const;
  const InputStateSet& InputStates() const { return states_; }

 private:
  InputDevice& device_;
  std::array<bool, 256> keys_{};
  InputStateSet states_;
};

// Switches the devices to the player's `ControlDevice` (0 keyboard, 1 mouse, 2 joystick); any
// other value leaves them as they are.
void ApplyControlDevice(InputDevices& input, uint8_t controlDevice);

// A stick position that reads as a direction: half of the travel each way is dead.
int JoystickAxisSign(int position);

}  // namespace quillox
