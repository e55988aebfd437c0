// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The only way the game reads time or waits: the window uses the system clock, the simulator a
// virtual one that moves only when its script or the game says so.
#include <cstdint>

namespace quillox {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed moment; wraps like a 32-bit tick count.
  virtual uint32_t Ticks() = 0;
  // Blocks for `ms` milliseconds.
  virtual void Sleep(uint32_t ms) = 0;
};

}  // namespace quillox
