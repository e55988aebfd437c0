// SPDX-License-Identifier: GPL-3.0-or-later
// The joystick's directions in the input states: half of the stick's travel is dead, and a
// direction it holds lets go only below 40 % of the travel.
#include "media/input_devices.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

class StickOnly : public InputDevice {
 public:
  bool WindowActive() override { return true; }
  void ReadKeyboard(KeyboardState& down) override { down.fill(false); }
  void ReadPhysicalKeys(PhysicalKeyboardState& down) override { down.fill(false); }
  uint16_t KeyTypedAt(uint16_t /*physicalKey*/) override { return 0; }
  MouseReading ReadMouse() override { return {}; }
  JoystickReading ReadJoystick() override { return stick; }
  void PulsePad() override {}

  JoystickReading stick = Attached();

 private:
  static JoystickReading Attached() {
    JoystickReading stick;
    stick.attached = true;
    return stick;
  }
};

TEST(InputDevices, AJitteringStickHoldsItsDirection) {
  // -300..300: a pad's 15,500 and 17,500 are 141 and 160, either side of the dead zone's 150.
  struct Step {
    int x, y;
    bool left, right, up;
  };
  const Step steps[] = {
      {160, 0, false, true, false},  {141, 0, false, true, false},  {160, 0, false, true, false},
      {141, 0, false, true, false},  {120, 0, false, true, false},  {119, 0, false, false, false},
      {141, 0, false, false, false}, {150, 0, false, false, false}, {151, 0, false, true, false},
      {-151, 0, true, false, false}, {-120, 0, true, false, false}, {-119, 0, false, false, false},
      {0, -160, false, false, true}, {0, -141, false, false, true}, {0, -119, false, false, false},
  };
  StickOnly device;
  InputDevices devices(device);
  devices.keyboardEnabled = false;
  devices.mouseEnabled = false;
  for (const Step& step : steps) {
    device.stick.x = step.x;
    device.stick.y = step.y;
    devices.Update();
    const InputStateSet& states = devices.States();
    EXPECT_EQ(states.test(kStateLeft), step.left) << step.x << "," << step.y;
    EXPECT_EQ(states.test(kStateRight), step.right) << step.x << "," << step.y;
    EXPECT_EQ(states.test(kStateUp), step.up) << step.x << "," << step.y;
  }
}

TEST(InputDevices, AStickReadAsIdleForgetsItsDirection) {
  StickOnly device;
  InputDevices devices(device);
  device.stick.x = 160;
  devices.Update();
  devices.joystickEnabled = false;  // a game in another mode: the stick reads as idle
  devices.Update();
  devices.joystickEnabled = true;
  device.stick.x = 141;
  devices.Update();
  EXPECT_FALSE(devices.States().test(kStateRight));
}

}  // namespace
}  // namespace quillox
