// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, mouse and joystick, polled once per frame. In keyboard mode the paddle asks
// IsKeyDown; in mouse and joystick modes it reads States(), which the chosen device fills.
#include <bitset>
#include <cstdint>

#include "platform/api/input_device.h"

namespace quillox {

// Bits of the input states.
enum InputState : int {
  kStateUp = 0,
  kStateDown = 1,
  kStateLeft = 2,
  kStateRight = 3,
  kStateButton1 = 4,  // kStateButton1 + n - 1 is button n, up to button 32
  kStateButton32 = 35,
};
using InputStateSet = std::bitset<36>;

// Everything play reads of the devices after an update: the held keys (a pad's among them, with
// the keys they stand for), the same by place, and the input states. A replay keeps these, so a
// game watched again reads exactly what it read when it was played.
struct InputSnapshot {
  KeyboardState keys{};
  PhysicalKeyboardState physicalKeys{};
  InputStateSet states;
  bool operator==(const InputSnapshot&) const = default;
};

class InputDevices {
 public:
  explicit InputDevices(InputDevice& device) : device_(device) {}

  // As the window sets them up: every device on. Only the mouse and the joystick feed the input
  // states; the keyboard is asked key by key.
  bool keyboardEnabled = true;
  bool mouseEnabled = true;
  bool joystickEnabled = true;

  // Reads every device anew, joystick, keyboard, mouse; a disabled device, or any device while
  // the window is in the background, reads as idle.
  void Update();
  // Whether the key was down at the last update; false for codes outside 1..255 and while the
  // keyboard is disabled. A pad's held keys count as the keys they stand for, and its A as Space
  // too, so the pad plays in keyboard mode.
  bool IsKeyDown(int virtualKey) const;
  // Whether the key at this place on the keyboard was down at the last update; false outside
  // 1..255 and while the keyboard is disabled. A pad never holds one.
  bool IsPhysicalKeyDown(int physicalKey) const;
  const InputStateSet& States() const { return states_; }
  // What the last update read, and a replay's frame put back in its place of an update (the mouse
  // reads as idle: only the level editor asks for it).
  InputSnapshot Snapshot() const { return {keys_, physicalKeys_, states_}; }
  void Restore(const InputSnapshot& snapshot);
  // The mouse's last reading whatever device steers play (the level editor reads it outside
  // play); idle while the window is in the background.
  const MouseReading& Mouse() const { return mouse_; }
  // A short light pulse of the pad's rumble.
  void PulsePad() { device_.PulsePad(); }

 private:
  InputDevice& device_;
  KeyboardState keys_{};
  PhysicalKeyboardState physicalKeys_{};
  InputStateSet states_;
  MouseReading mouse_;
  // The direction each stick axis held at the last update (-1, 0, 1), for the hysteresis.
  int stickX_ = 0, stickY_ = 0;
};

// The direction a stick axis at `position` (-300..300) reads as, given the one it held before:
// half of the travel each way is dead, and a held direction lets go only below 40 % of the
// travel, so that a stick resting near half way does not flicker between a direction and none.
int JoystickAxisSign(int position, int heldBefore);

}  // namespace quillox
