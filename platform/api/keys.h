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

}  // namespace quillox
