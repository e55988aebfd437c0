#pragma once
// The Windows virtual-key codes the game reacts to.
#include <cstdint>

namespace quillox {

enum VirtualKey : uint16_t {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKey0 = 48,
  kKey9 = 57,
  kKeyA = 65,
  kKeyP = 80,
  kKeyX = 88,
  kKeyZ = 90,
};

inline bool IsLetterKey(uint16_t key) {
  return key >= kKeyA && key <= kKeyZ;
}
inline bool IsDigitKey(uint16_t key) {
  return key >= kKey0 && key <= kKey9;
}

}  // namespace quillox
