// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's fine clock (SDL's performance counter), read in whole milliseconds.
#include <cstdint>

#include "platform/api/clock.h"

namespace quillox {

class SdlClock : public Clock {
 public:
  SdlClock();
  uint32_t Ticks() override;
  void Sleep(uint32_t ms) override;

 private:
  uint64_t start_;
  uint64_t countsPerSecond_;
};

}  // namespace quillox
