#include "media/input_devices.h"

namespace quillox {
namespace {

constexpr int kJoystickDeadZone = 150;  // half of the -300..300 travel either side

void SetDirections(InputStateSet& states, int x, int y) {
  if (y < 0) states.set(StateUp);
  if (y > 0) states.set(StateDown);
  if (x < 0) states.set(StateLeft);
  if (x > 0) states.set(StateRight);
}

}  // namespace

int JoystickAxisSign(int position) {
  if (position > kJoystickDeadZone) return 1;
  if (position < -kJoystickDeadZone) return -1;
  return 0;
}

void InputDevices::UpdateInput() {
  const bool active = device_.WindowActive();
  InputStateSet combined;

  InputStateSet joystick;
  if (Joystick.Enabled && active) {
    const JoystickReading stick = device_.ReadJoystick();
    if (stick.attached) {
      SetDirections(joystick, JoystickAxisSign(stick.x), JoystickAxisSign(stick.y));
      for (int n = 0; n < 32; ++n) {
        if (stick.buttons[n]) joystick.set(StateButton1 + n);
      }
    }
  }
  if (Joystick.BindInputStates) combined |= joystick;

  // The keyboard's own states are never bound into InputStates, so only the key table matters.
  keys_.fill(false);
  if (Keyboard.Enabled && active) device_.ReadKeyboard(keys_);

  // The mouse is always read, so that motion made while it is off is not delivered later.
  const MouseReading mouse = device_.ReadMouse();
  InputStateSet mouseStates;
  if (Mouse.Enabled && active) {
    SetDirections(mouseStates, mouse.dx, mouse.dy);
    for (int b = 0; b < 3; ++b) {
      if (mouse.buttons[b]) mouseStates.set(StateButton1 + b);
    }
  }
  if (Mouse.BindInputStates) combined |= mouseStates;

  states_ = combined;
}

bool InputDevices::IsKeyDown(int virtualKey) const {
  if (virtualKey < 1 || virtualKey > 255 || !Keyboard.Enabled) return false;
  return keys_[virtualKey];
}

void ApplyControlDevice(InputDevices& input, uint8_t controlDevice) {
  if (controlDevice > 2) return;
  input.Keyboard.Enabled = controlDevice == 0;
  input.Joystick.Enabled = controlDevice == 2;
  input.Mouse.Enabled = controlDevice == 1;
  input.Mouse.BindInputStates = controlDevice == 1;
}

}  // namespace quillox
