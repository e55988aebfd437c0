// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps pictures from coming faster than the display refreshes. A vsynced present already waits
// for the refresh; a virtual X server or a driver without vsync returns at once, and the frame
// loop would spin a core drawing pictures no one sees.
#include <optional>

namespace quillox {

class FramePacer {
 public:
  explicit FramePacer(double refreshPeriodMs) : period_(refreshPeriodMs) {}

  // A picture has just gone to the display at `nowMs`; returns how many milliseconds to wait
  // before the next one may follow. Pictures that already come at the refresh rate wait nothing,
  // and after a late picture the next one waits for the next refresh of the same grid rather
  // than catching up at once or starting a grid of its own.
  double DelayAfterPicture(double nowMs);

 private:
  double period_;
  std::optional<double> due_;  // when the next picture is due
};

}  // namespace quillox
