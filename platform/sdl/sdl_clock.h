// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's millisecond clock.
#include "platform/api/clock.h"

namespace quillox {

class SdlClock : public Clock {
 public:
  uint32_t Ticks() override;
  void Sleep(uint32_t ms) override;
};

}  // namespace quillox
