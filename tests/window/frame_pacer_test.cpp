// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillox {
namespace {

constexpr double kPeriod = 1000.0 / 60;

// How long the frame loop sleeps after a picture shown at `now`.
double DelayAfter(FramePacer& pacer, double now) {
  pacer.PictureShown(now);
  return pacer.NextPictureMs() - now;
}

TEST(FramePacer, FirstPictureWaitsNothing) {
  FramePacer pacer(kPeriod);
  EXPECT_EQ(DelayAfter(pacer, 500), 0);
}

TEST(FramePacer, PicturesThatComeAtOnceAreSpreadToTheRefreshRate) {
  FramePacer pacer(kPeriod);
  double now = 0;
  pacer.PictureShown(now);
  // A present that returns at once: every picture then waits out what is left of its refresh.
  for (int frame = 1; frame <= 120; ++frame) {
    now += 0.25;  // the frame's own work
    now += DelayAfter(pacer, now);
    ASSERT_NEAR(now, frame * kPeriod, 1e-6) << "frame " << frame;
  }
}

TEST(FramePacer, WakingAMillisecondEarlyDoesNotDriftTheSchedule) {
  FramePacer pacer(kPeriod);
  double now = 0;
  pacer.PictureShown(now);
  for (int frame = 1; frame <= 600; ++frame) {
    // Sleeps come in whole milliseconds, rounded down.
    now += static_cast<int>(DelayAfter(pacer, now));
  }
  EXPECT_NEAR(now, 600 * kPeriod, 1.0);
}

TEST(FramePacer, PicturesAtTheRefreshRateWaitNothing) {
  FramePacer pacer(kPeriod);
  for (int frame = 0; frame < 120; ++frame) {
    const double jitter = (frame % 3 - 1) * 0.5;
    ASSERT_EQ(DelayAfter(pacer, frame * kPeriod + jitter), 0) << "frame " << frame;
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
    pacer.PictureShown(0);
    EXPECT_EQ(DelayAfter(pacer, c.late), 0) << c.late;
    EXPECT_NEAR(DelayAfter(pacer, c.next), c.delay, 1e-9) << c.late;
  }
}

// Pictures that come at once, each at the refresh it was due at, as in a window on a virtual X
// server; then a key cuts the sleep after the picture at the third refresh short.
TEST(FramePacer, PicturesForKeysComeBetweenTheRefreshesAndLeaveTheGridAlone) {
  struct Case {
    double key;           // when the key came
    double extraPicture;  // when it may be answered
  };
  for (const Case c : {
           // Late in the refresh: answered at once.
           Case{3.7 * kPeriod, 3.7 * kPeriod},
           // Right after a picture: held until half a refresh has gone by.
           Case{3 * kPeriod + 1, 3.5 * kPeriod},
       }) {
    FramePacer pacer(kPeriod);
    pacer.PictureShown(0);
    for (int frame = 0; frame < 4; ++frame)
      pacer.PictureShown(pacer.NextPictureMs());
    ASSERT_NEAR(pacer.NextPictureMs(), 4 * kPeriod, 1e-6);
    EXPECT_NEAR(std::max(c.key, pacer.ExtraPictureMs()), c.extraPicture, 1e-6) << c.key;
    pacer.PictureShown(c.extraPicture);
    // The regular picture keeps its refresh, and a second key waits for it.
    EXPECT_NEAR(pacer.NextPictureMs(), 4 * kPeriod, 1e-6) << c.key;
    EXPECT_GE(pacer.ExtraPictureMs(), 4 * kPeriod) << c.key;
    pacer.PictureShown(4 * kPeriod);
    EXPECT_NEAR(pacer.NextPictureMs(), 5 * kPeriod, 1e-6) << c.key;
  }
}

}  // namespace
}  // namespace quillox
