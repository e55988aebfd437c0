// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys as the game knows them: Windows virtual-key codes. The window translates its key
// events into these at the border, the simulator names them in its scripts, and the game reacts
// to them; this one table serves all three.
#include <array>
#include <cstdint>

namespace quillox {

enum VirtualKey : uint16_t {
  kKeyBackspace = 8,
  kKeyEnter = 13,  // the main Enter and the keypad's
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKey0 = 48,  // the top row's digits run 48..57
  kKey9 = 57,
  kKeyA = 65,  // letters run 65..90, by the keyboard layout's letter
  kKeyP = 80,
  kKeyX = 88,
  kKeyZ = 90,
  kKeyNumpad0 = 96,  // the keypad's digits run 96..105, whatever Num Lock says
  kKeyF1 = 112,      // F1..F12 run 112..123
  // A game pad's buttons and directions, in Windows' gamepad codes. The stick and the D-pad give
  // the same four directions.
  kKeyPadA = 195,  // the south button
  kKeyPadB = 196,  // the east button
  kKeyPadUp = 203,
  kKeyPadDown = 204,
  kKeyPadLeft = 205,
  kKeyPadRight = 206,
  kKeyPadStart = 207,
  kKeyPadBack = 208,  // also called Select or View
};

// The key codes are bytes: the polled keyboard holds one entry per code.
inline constexpr int kKeyCodeCount = 256;
using KeyboardState = std::array<bool, kKeyCodeCount>;  // held down, by key code (0 unused)

inline bool IsLetterKey(uint16_t key) {
  return key >= kKeyA && key <= kKeyZ;
}
inline bool IsDigitKey(uint16_t key) {
  return key >= kKey0 && key <= kKey9;
}

// The keyboard key a pad key stands for outside the name entry, 0 for a key that is no pad key.
constexpr uint16_t KeyThePadStandsFor(uint16_t padKey) {
  switch (padKey) {
    case kKeyPadUp:
      return kKeyUp;
    case kKeyPadDown:
      return kKeyDown;
    case kKeyPadLeft:
      return kKeyLeft;
    case kKeyPadRight:
      return kKeyRight;
    case kKeyPadA:
      return kKeyEnter;
    case kKeyPadB:
    case kKeyPadBack:
      return kKeyEsc;
    case kKeyPadStart:
      return kKeyP;
    default:
      return 0;
  }
}
inline bool IsPadKey(uint16_t key) {
  return KeyThePadStandsFor(key) != 0;
}

}  // namespace quillox
