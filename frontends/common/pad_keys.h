// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pad's buttons and directions as key events, the way a keyboard sends them: a key-down when a
// button is pressed or the stick passes the dead zone, a key-up when it is released or returns,
// and repeated key-downs while a direction is held. Both machines feed it the pad's state once
// per pass of their loop.
#include <array>
#include <cstdint>
#include <functional>

#include "frontends/common/pad_state.h"
#include "platform/api/keys.h"

namespace quillox {

// A held direction repeats after this long, then at this pace: slow enough to stop on the
// letter a player wants in the name entry.
inline constexpr uint32_t kPadRepeatDelayMs = 400;
inline constexpr uint32_t kPadRepeatIntervalMs = 100;

// How far the stick must be pushed to count as a direction: past half of its travel, the dead
// zone the game's joystick mode uses. A direction it holds lets go only when the stick comes
// back below 40 % of the travel: a stick resting near half way jitters across it, and must not
// press the key again at every crossing.
inline constexpr int kPadStickPress = kPadAxisMax / 2;
inline constexpr int kPadStickRelease = kPadAxisMax * 2 / 5;

class PadKeys {
 public:
  using KeyEvent = std::function<void(uint16_t key, bool down)>;

  // The pad as it is at `nowMs` (nullptr: no pad, or the game is in the background, which
  // releases whatever was held). Sends the key-downs, key-ups and repeats due since the last call.
  void Update(const PadState* pad, uint32_t nowMs, const KeyEvent& send);
  // Marks the pad keys held now.
  void MarkHeld(KeyboardState& keys) const;

 private:
  static constexpr std::array<uint16_t, 10> kKeys = {
      kKeyPadUp, kKeyPadDown,  kKeyPadLeft, kKeyPadRight,        kKeyPadA,
      kKeyPadB,  kKeyPadStart, kKeyPadBack, kKeyPadLeftShoulder, kKeyPadRightShoulder};
  std::array<bool, kKeys.size()> held_{};
  std::array<uint32_t, kKeys.size()> nextRepeat_{};
};

}  // namespace quillox
