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
  // The shoulder buttons stand for no keyboard key: only the level editor hears them.
  kKeyPadRightShoulder = 199,
  kKeyPadLeftShoulder = 200,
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

// The keys as they sit on the keyboard, whatever its layout says they type: USB HID usage ids
// (SDL's scancodes are the same numbers). The player's own keys are kept by these, so that
// switching the layout does not move them; a key event carries its physical key beside its
// virtual-key code. These are the ones the game names on its own; the rest are numbers.
enum PhysicalKey : uint16_t {
  kPhysicalA = 4,  // A..Z run 4..29, in the order of the alphabet
  kPhysicalM = 16,
  kPhysicalP = 19,
  kPhysicalZ = 29,
  kPhysical1 = 30,  // the top row runs 1..9, then 0
  kPhysical0 = 39,
  kPhysicalEnter = 40,
  kPhysicalEsc = 41,
  kPhysicalBackspace = 42,
  kPhysicalTab = 43,
  kPhysicalSpace = 44,
  kPhysicalMinus = 45,  // the punctuation keys run 45..56, 50 unused on most keyboards
  kPhysicalSlash = 56,
  kPhysicalCapsLock = 57,
  kPhysicalF1 = 58,  // F1..F12 run 58..69
  kPhysicalF11 = 68,
  kPhysicalF12 = 69,
  kPhysicalInsert = 73,
  kPhysicalHome = 74,
  kPhysicalPageUp = 75,
  kPhysicalDelete = 76,
  kPhysicalEnd = 77,
  kPhysicalPageDown = 78,
  kPhysicalRight = 79,
  kPhysicalLeft = 80,
  kPhysicalDown = 81,
  kPhysicalUp = 82,
  kPhysicalKeypadDivide = 84,  // the keypad's / * - + run 84..87
  kPhysicalKeypadPlus = 87,
  kPhysicalKeypadEnter = 88,
  kPhysicalKeypad1 = 89,  // the keypad's 1..9 run 89..97, then 0 and its point
  kPhysicalKeypad0 = 98,
  kPhysicalKeypadPoint = 99,
  kPhysicalLeftCtrl = 224,  // left Ctrl, Shift, Alt, then the right ones from 228
  kPhysicalLeftShift = 225,
  kPhysicalLeftAlt = 226,
  kPhysicalRightCtrl = 228,
  kPhysicalRightShift = 229,
  kPhysicalRightAlt = 230,
};

// Physical keys are bytes too; 0 is no key (a pad's key event has none).
inline constexpr int kPhysicalKeyCount = 256;
using PhysicalKeyboardState = std::array<bool, kPhysicalKeyCount>;  // held down, by physical key

// The physical key that gives this virtual-key code on a US keyboard, 0 where none does: the
// simulator's scripts name keys by what they type and are played on such a keyboard.
constexpr uint16_t PhysicalKeyOnUsKeyboard(uint16_t key) {
  if (key >= kKeyA && key <= kKeyZ) return static_cast<uint16_t>(kPhysicalA + key - kKeyA);
  if (key == kKey0) return kPhysical0;
  if (key > kKey0 && key <= kKey9) return static_cast<uint16_t>(kPhysical1 + key - kKey0 - 1);
  if (key == kKeyNumpad0) return kPhysicalKeypad0;
  if (key > kKeyNumpad0 && key <= kKeyNumpad0 + 9) {
    return static_cast<uint16_t>(kPhysicalKeypad1 + key - kKeyNumpad0 - 1);
  }
  if (key >= kKeyF1 && key < kKeyF1 + 12) return static_cast<uint16_t>(kPhysicalF1 + key - kKeyF1);
  switch (key) {
    case kKeyBackspace:
      return kPhysicalBackspace;
    case kKeyEnter:
      return kPhysicalEnter;
    case kKeyEsc:
      return kPhysicalEsc;
    case kKeySpace:
      return kPhysicalSpace;
    case kKeyLeft:
      return kPhysicalLeft;
    case kKeyUp:
      return kPhysicalUp;
    case kKeyRight:
      return kPhysicalRight;
    case kKeyDown:
      return kPhysicalDown;
    default:
      return 0;
  }
}

}  // namespace quillox
