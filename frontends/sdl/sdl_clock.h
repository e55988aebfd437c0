// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one clock of the SDL side: SDL's performance counter since the program started. The game's
// ticks, the pictures' pacing, the pad's repeated keys and every bounded wait all read it, so no
// two of them can disagree about how much time has passed.
#include <cstdint>

#include "platform/api/clock.h"

namespace quillox {

class SdlClock : public Clock {
 public:
  SdlClock();
  uint32_t Ticks() override;
  void Sleep(uint32_t ms) override;
  // The same time to a fraction of a millisecond, for pacing pictures to the display's refresh.
  double FineMs() const;

 private:
  uint64_t start_;
  uint64_t countsPerSecond_;
};

}  // namespace quillox
