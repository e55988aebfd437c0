// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/frame_pacer.h"

#include <cmath>

namespace quillox {

void FramePacer::PictureShown(double nowMs) {
  // A vsynced present returns at the refresh give or take a little jitter; only pictures clearly
  // early are extra ones, so a display a hair faster than its reported rate never skips one.
  const bool extra = due_ && nowMs < next_ - period_ / 8;
  if (!extra) next_ = nowMs + DelayAfterPicture(nowMs);
  last_ = nowMs;
}

double FramePacer::DelayAfterPicture(double nowMs) {
  const double tolerance = period_ / 8;
  if (!due_) {
    due_ = nowMs + period_;
    return 0;
  }
  if (nowMs >= *due_ - tolerance) {
    // On time or late: the next picture is due at the next refresh of the same grid. Starting
    // the grid anew from a late picture would put every later one off the display's rhythm.
    const double missed = std::floor((nowMs - *due_ + tolerance) / period_);
    *due_ += (missed + 1) * period_;
    return 0;
  }
  const double delay = *due_ - nowMs;
  *due_ += period_;
  return delay;
}

}  // namespace quillox
