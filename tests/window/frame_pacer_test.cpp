// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/frame_pacer.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

constexpr double kPeriod = 1000.0 / 60;

TEST(FramePacer, FirstPictureWaitsNothing) {
  FramePacer pacer(kPeriod);
  EXPECT_EQ(pacer.DelayAfterPicture(500), 0);
}

TEST(FramePacer, PicturesThatComeAtOnceAreSpreadToTheRefreshRate) {
  FramePacer pacer(kPeriod);
  double now = 0;
  pacer.DelayAfterPicture(now);
  // A present that returns at once: every picture then waits out what is left of its refresh.
  for (int frame = 1; frame <= 120; ++frame) {
    now += 0.25;  // the frame's own work
    now += pacer.DelayAfterPicture(now);
    ASSERT_NEAR(now, frame * kPeriod, 1e-6) << "frame " << frame;
  }
}

TEST(FramePacer, WakingAMillisecondEarlyDoesNotDriftTheSchedule) {
  FramePacer pacer(kPeriod);
  double now = 0;
  pacer.DelayAfterPicture(now);
  for (int frame = 1; frame <= 600; ++frame) {
    // Sleeps come in whole milliseconds, rounded down.
    now += static_cast<int>(pacer.DelayAfterPicture(now));
  }
  EXPECT_NEAR(now, 600 * kPeriod, 1.0);
}

TEST(FramePacer, PicturesAtTheRefreshRateWaitNothing) {
  FramePacer pacer(kPeriod);
  for (int frame = 0; frame < 120; ++frame) {
    const double jitter = (frame % 3 - 1) * 0.5;
    ASSERT_EQ(pacer.DelayAfterPicture(frame * kPeriod + jitter), 0) << "frame " << frame;
  }
}

TEST(FramePacer, AfterALatePictureTheNextWaitsForTheNextRefreshOfTheGrid) {
  struct Case {
    double late, next, delay;
  };
  for (const Case c : {
           // Six refreshes late, on the grid: the next one a refresh later, not at once.
           Case{100, 101, kPeriod - 1},
           // A little late: the next keeps to the grid instead of a refresh after the late one.
           Case{20, 21, 2 * kPeriod - 21},
           // Late by two and a half refreshes.
           Case{3.5 * kPeriod, 3.5 * kPeriod + 1, 0.5 * kPeriod - 1},
       }) {
    FramePacer pacer(kPeriod);
    pacer.DelayAfterPicture(0);
    EXPECT_EQ(pacer.DelayAfterPicture(c.late), 0) << c.late;
    EXPECT_NEAR(pacer.DelayAfterPicture(c.next), c.delay, 1e-9) << c.late;
  }
}

}  // namespace
}  // namespace quillox
