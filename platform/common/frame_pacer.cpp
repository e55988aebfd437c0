// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/frame_pacer.h"

namespace quillox {

double FramePacer::DelayAfterPicture(double nowMs) {
  // A vsynced present returns at the refresh give or take a little jitter; only pictures clearly
  // early are held back, so a display a hair faster than its reported rate never skips a refresh.
  const double tolerance = period_ / 8;
  if (!due_ || nowMs >= *due_ - tolerance) {
    due_ = nowMs + period_;
    return 0;
  }
  const double delay = *due_ - nowMs;
  *due_ += period_;
  return delay;
}

}  // namespace quillox
