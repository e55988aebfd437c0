// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/pad_state.h"

#include <algorithm>

namespace quillox {
namespace {

// Translates between SDL's names and numbers for a pad's buttons and axes, and turns a pad's state
// into the joystick reading the game takes. Both name tables follow the order of the header's
// enums, so an entry's place is its number in both directions: "dpup" at place 11 is kPadDpadUp. A
// value added to an enum needs its name at the same place here; a name left out would leave an
// empty one at the end of the table.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames = {"a",
                                                                        "b",
                                                                        "x",
                                                                        "y",
                                                                        "back",
                                                                        "guide",
                                                                        "start",
                                                                        "leftstick",
                                                                        "rightstick",
                                                                        "leftshoulder",
                                                                        "rightshoulder",
                                                                        "dpup",
                                                                        "dpdown",
                                                                        "dpleft",
                                                                        "dpright",
                                                                        "misc1",
                                                                        "paddle1",
                                                                        "paddle2",
                                                                        "paddle3",
                                                                        "paddle4",
                                                                        "touchpad"};
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

constexpr int kJoystickRange = 300;

// The D-pad overrides the stick: with the stick at 20000 and left held the result is -300. If both
// directions are held, the lesser one (left or up) wins.
int AxisWithDpad(int stick, bool towardsLess, bool towardsMore) {
  if (towardsLess) return -kJoystickRange;
  if (towardsMore) return kJoystickRange;
  return ScaledPadAxis(stick);
}

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  // Only the whole name in the same case matches: "A" finds nothing.
  const auto* found = std::find(kButtonNames.begin(), kButtonNames.end(), name);
  if (found == kButtonNames.end()) return std::nullopt;
  return static_cast<PadButton>(found - kButtonNames.begin());
}

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
  const auto* found = std::find(kAxisNames.begin(), kAxisNames.end(), name);
  if (found == kAxisNames.end()) return std::nullopt;
  return static_cast<PadAxis>(found - kAxisNames.begin());
}

std::string_view PadButtonName(PadButton button) {
  // at() throws std::out_of_range for a number outside the table, kPadButtonCount included; a
  // negative one becomes a huge index and throws too.
  return kButtonNames.at(static_cast<std::size_t>(button));
}

std::string_view PadAxisName(PadAxis axis) {
  return kAxisNames.at(static_cast<std::size_t>(axis));
}

// Multiplies before dividing, since dividing first would give 0 for everything short of full
// travel: 16384 gives 4915200 / 32767 = 150. Within SDL's travel the product stays below ten
// million, well inside a 32-bit int. The clamp matters only for positions beyond that travel.
int ScaledPadAxis(int position) {
  // The division truncates -32768 to -300, as it does 32767 to 300.
  return std::clamp(position * kJoystickRange / kPadAxisMax, -kJoystickRange, kJoystickRange);
}

JoystickReading PadJoystickReading(const PadState& pad) {
  JoystickReading reading;
  reading.attached = true;
  const auto& b = pad.buttons;
  reading.x = AxisWithDpad(pad.axes[kPadLeftX], b[kPadDpadLeft], b[kPadDpadRight]);
  reading.y = AxisWithDpad(pad.axes[kPadLeftY], b[kPadDpadUp], b[kPadDpadDown]);
  // The D-pad's four directions are copied as buttons too, besides moving the axes above. The
  // right stick and the triggers' travel do not reach the reading.
  for (int n = 0; n < kPadButtonCount; ++n)
    reading.buttons[n] = b[n];
  return reading;
}

}  // namespace quillox
