// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps pictures from coming faster than the display refreshes. A vsynced present already waits
// for the refresh; a virtual X server or a driver without vsync returns at once, and the frame
// loop would spin a core drawing pictures no one sees. The frame loop sleeps before a frame, not
// after it, so that a key pressed during the sleep can cut it short and be in the very next
// picture.
#include <optional>

namespace quillox {

class FramePacer {
 public:
  explicit FramePacer(double refreshPeriodMs) : period_(refreshPeriodMs) {}

  // A picture has just gone to the display at `nowMs`. One that came before NextPictureMs (to
  // answer a key) is an extra picture: the next one still comes at the refresh it was due at.
  void PictureShown(double nowMs);
  // When the next picture may go. Pictures that already come at the refresh rate (a vsynced
  // present waited for it) wait nothing; after a late picture the next one waits for the next
  // refresh of the same grid rather than catching up at once or starting a grid of its own.
  double NextPictureMs() const { return next_; }
  // The soonest an extra picture may go: half a refresh after the last picture, so that answering
  // keys never puts more than two pictures into one refresh.
  double ExtraPictureMs() const { return last_ + period_ / 2; }

 private:
  // How long after a regular picture shown at `nowMs` the next one is due.
  double DelayAfterPicture(double nowMs);

  double period_;
  std::optional<double> due_;  // the refresh of the grid the next picture is held for
  double next_ = 0;
  double last_ = 0;
};

}  // namespace quillox
