// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Simulated time: starts at 0 and moves only when the script says so or the game waits.
#include <cstdint>

#include "platform/api/clock.h"

namespace quillox {

class VirtualClock : public Clock {
 public:
  uint32_t Ticks() override { return now_; }
  void Sleep(uint32_t ms) override { now_ += ms; }
  void Advance(uint32_t ms) { now_ += ms; }
  // Moves to the start of the next vertical blank of a 70 Hz display (multiples of 1000/70 ms,
  // rounded up to whole milliseconds); always moves forward.
  void AdvanceToNextVBlank();

 private:
  uint32_t now_ = 0;
};

}  // namespace quillox
