// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/pad_keys.h"

namespace quillox {
namespace {

bool IsDirection(uint16_t key) {
  return key == kKeyPadUp || key == kKeyPadDown || key == kKeyPadLeft || key == kKeyPadRight;
}

// Whether the stick, at `position` along the direction's own sign, holds the direction: past
// half of the travel to press it, at least 40 % to keep it.
bool StickHolds(int position, bool heldBefore) {
  return heldBefore ? position >= kPadStickRelease : position > kPadStickPress;
}

bool Held(const PadState& pad, uint16_t key, bool heldBefore) {
  const auto& b = pad.buttons;
  const int x = pad.axes[kPadLeftX];
  const int y = pad.axes[kPadLeftY];
  switch (key) {
    case kKeyPadUp:
      return b[kPadDpadUp] || StickHolds(-y, heldBefore);
    case kKeyPadDown:
      return b[kPadDpadDown] || StickHolds(y, heldBefore);
    case kKeyPadLeft:
      return b[kPadDpadLeft] || StickHolds(-x, heldBefore);
    case kKeyPadRight:
      return b[kPadDpadRight] || StickHolds(x, heldBefore);
    case kKeyPadA:
      return b[kPadA];
    case kKeyPadB:
      return b[kPadB];
    case kKeyPadStart:
      return b[kPadStart];
    case kKeyPadBack:
      return b[kPadBack];
    case kKeyPadLeftShoulder:
      return b[kPadLeftShoulder];
    case kKeyPadRightShoulder:
      return b[kPadRightShoulder];
    default:
      return false;
  }
}

}  // namespace

void PadKeys::Update(const PadState* pad, uint32_t nowMs, const KeyEvent& send) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const uint16_t key = kKeys[i];
    const bool down = pad != nullptr && Held(*pad, key, held_[i]);
    if (down != held_[i]) {
      held_[i] = down;
      nextRepeat_[i] = nowMs + kPadRepeatDelayMs;
      send(key, down);
    } else if (down && IsDirection(key) && static_cast<int32_t>(nowMs - nextRepeat_[i]) >= 0) {
      // One repeat per pass at most: a long stall brings one key-down, not a burst.
      nextRepeat_[i] = nowMs + kPadRepeatIntervalMs;
      send(key, true);
    }
  }
}

void PadKeys::MarkHeld(KeyboardState& keys) const {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (held_[i]) keys[kKeys[i]] = true;
  }
}

}  // namespace quillox
