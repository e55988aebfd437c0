// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game pad as both machines hold it: SDL's game-controller buttons and axes, by SDL's own
// numbers and names, so the simulator's scripts name them as SDL's mapping strings do.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/api/input_device.h"

namespace quillox {

enum PadButton : int {
  kPadA,
  kPadB,
  kPadX,
  kPadY,
  kPadBack,
  kPadGuide,
  kPadStart,
  kPadLeftStick,
  kPadRightStick,
  kPadLeftShoulder,
  kPadRightShoulder,
  kPadDpadUp,
  kPadDpadDown,
  kPadDpadLeft,
  kPadDpadRight,
  kPadMisc1,
  kPadPaddle1,
  kPadPaddle2,
  kPadPaddle3,
  kPadPaddle4,
  kPadTouchpad,
  kPadButtonCount,
};

enum PadAxis : int {
  kPadLeftX,
  kPadLeftY,
  kPadRightX,
  kPadRightY,
  kPadLeftTrigger,
  kPadRightTrigger,
  kPadAxisCount,
};

// SDL's axis travel: -32768..32767, 0 at the centre; triggers 0..32767.
inline constexpr int kPadAxisMax = 32767;

struct PadState {
  std::array<bool, kPadButtonCount> buttons{};
  std::array<int, kPadAxisCount> axes{};
};

// By SDL's names ("a", "dpup", "leftx"...); nothing for a name SDL does not have.
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);
std::string_view PadButtonName(PadButton button);
std::string_view PadAxisName(PadAxis axis);

// The pad as the game's joystick mode reads it: the left stick scaled to -300..300, a held D-pad
// direction at the end of its travel, and the buttons in SDL's order (A is button 1).
JoystickReading PadJoystickReading(const PadState& pad);

// An axis position in the game's -300..300.
int ScaledPadAxis(int position);

}  // namespace quillox
