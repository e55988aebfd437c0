// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The highlighted line of a menu-like screen: Up and Down move it and wrap around the ends.
#include <cstdint>

#include "platform/api/keys.h"

namespace quillox {

// Moves `cursor` over `lines` lines for an Up or Down key; other keys leave it. A cursor left
// beyond the last line by another screen steps on down from there until Up brings it back.
inline void MoveCursor(uint8_t& cursor, uint16_t key, uint8_t lines) {
  const uint8_t last = lines - 1;
  if (key == kKeyUp) cursor = cursor == 0 ? last : cursor - 1;
  if (key == kKeyDown) cursor = cursor == last ? 0 : cursor + 1;
}

}  // namespace quillox
