// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_timer.h"

#include <algorithm>
#include <limits>

namespace quillox {

void FrameTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) last_ = clock_.Ticks();
  enabled_ = enabled;
}

std::optional<int32_t> FrameTimer::Fire() {
  if (!enabled_) return std::nullopt;
  const uint32_t now = clock_.Ticks();
  const uint32_t elapsed = now - last_;  // a 32-bit tick count wraps; the difference does not care
  last_ = now;
  const uint32_t lag = std::clamp<uint32_t>(elapsed, 1, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(lag);
}

}  // namespace quillox
