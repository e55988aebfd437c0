// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame timer: driven by the message loop's idle passes, it fires once per pass and tells
// how many milliseconds went by since it last fired.
#include <cstdint>
#include <optional>

#include "platform/api/clock.h"

namespace quillox {

class FrameTimer {
 public:
  // The timer is enabled from the moment the window is made, and its clock runs from then: the
  // first frame's lag holds the whole start-up.
  explicit FrameTimer(Clock& clock) : clock_(clock), last_(clock.Ticks()) {}

  bool Enabled() const { return enabled_; }
  // Enabling restarts the timer's clock; enabling it again while enabled changes nothing.
  void SetEnabled(bool enabled);

  // One idle pass of the message loop: the LagCount of the timer event, or nothing while the
  // timer is disabled. The lag is at least 1 and has no upper bound.
  std::optional<int32_t> Fire();

 private:
  Clock& clock_;
  uint32_t last_;
  bool enabled_ = true;
};

}  // namespace quillox
