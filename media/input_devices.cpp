// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/input_devices.h"

namespace quillox {
namespace {

constexpr int kJoystickDeadZone = 150;  // half of the -300..300 travel either side
constexpr int kJoystickHoldZone = 120;  // 40 % of it: a held direction lets go below this

// The pad's held keys as the keyboard keys they stand for; A also launches the ball as Space.
void AddPadEquivalents(KeyboardState& keys) {
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const auto key = static_cast<uint16_t>(code);
    if (keys[key] && IsPadKey(key)) keys[KeyThePadStandsFor(key)] = true;
  }
  if (keys[kKeyPadA]) keys[kKeySpace] = true;
}

void SetDirections(InputStateSet& states, int x, int y) {
  if (y < 0) states.set(kStateUp);
  if (y > 0) states.set(kStateDown);
  if (x < 0) states.set(kStateLeft);
  if (x > 0) states.set(kStateRight);
}

}  // namespace

int JoystickAxisSign(int position, int heldBefore) {
  if (position > kJoystickDeadZone || (heldBefore > 0 && position >= kJoystickHoldZone)) return 1;
  if (position < -kJoystickDeadZone || (heldBefore < 0 && position <= -kJoystickHoldZone)) {
    return -1;
  }
  return 0;
}

void InputDevices::Update() {
  const bool active = device_.WindowActive();
  InputStateSet states;

  int stickX = 0, stickY = 0;
  if (joystickEnabled && active) {
    const JoystickReading stick = device_.ReadJoystick();
    if (stick.attached) {
      stickX = JoystickAxisSign(stick.x, stickX_);
      stickY = JoystickAxisSign(stick.y, stickY_);
      SetDirections(states, stickX, stickY);
      for (int n = 0; n < 32; ++n) {
        if (stick.buttons[n]) states.set(kStateButton1 + n);
      }
    }
  }

  keys_.fill(false);
  physicalKeys_.fill(false);
  if (keyboardEnabled && active) {
    device_.ReadKeyboard(keys_);
    device_.ReadPhysicalKeys(physicalKeys_);
    AddPadEquivalents(keys_);
  }

  // The mouse is always read, so that motion made while it is off is not delivered later.
  const MouseReading mouse = device_.ReadMouse();
  mouse_ = active ? mouse : MouseReading{};
  if (mouseEnabled && active) {
    SetDirections(states, mouse.dx, mouse.dy);
    for (int b = 0; b < 3; ++b) {
      if (mouse.buttons[b]) states.set(kStateButton1 + b);
    }
  }

  states_ = states;
  stickX_ = stickX;
  stickY_ = stickY;
}

void InputDevices::Restore(const InputSnapshot& snapshot) {
  keys_ = snapshot.keys;
  physicalKeys_ = snapshot.physicalKeys;
  states_ = snapshot.states;
  mouse_ = MouseReading{};
}

bool InputDevices::IsKeyDown(int virtualKey) const {
  if (virtualKey < 1 || virtualKey >= kKeyCodeCount || !keyboardEnabled) return false;
  return keys_[virtualKey];
}

bool InputDevices::IsPhysicalKeyDown(int physicalKey) const {
  if (physicalKey < 1 || physicalKey >= kPhysicalKeyCount || !keyboardEnabled) return false;
  return physicalKeys_[physicalKey];
}

}  // namespace quillox
