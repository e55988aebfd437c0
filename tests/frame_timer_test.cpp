// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include "frontends/headless/virtual_clock.h"

namespace quillox {
namespace {

TEST(FrameTimer, LagIsTheTimeSinceTheLastEventAndAtLeastOne) {
  VirtualClock clock;
  clock.Advance(40);
  FrameTimer timer(clock);  // its clock starts when the window is made
  clock.Advance(900);       // start-up
  EXPECT_EQ(timer.Fire(), 900);
  EXPECT_EQ(timer.Fire(), 1);  // no time passed
  clock.Advance(17);
  EXPECT_EQ(timer.Fire(), 17);
}

TEST(FrameTimer, EnablingRestartsItsClockAndDisablingStopsEvents) {
  VirtualClock clock;
  FrameTimer timer(clock);
  clock.Advance(100);
  timer.SetEnabled(true);  // already enabled: nothing changes
  EXPECT_EQ(timer.Fire(), 100);
  timer.SetEnabled(false);
  clock.Advance(50);
  EXPECT_EQ(timer.Fire(), std::nullopt);
  timer.SetEnabled(true);
  clock.Advance(5);
  EXPECT_EQ(timer.Fire(), 5);
}

TEST(FrameTimer, SurvivesTheTickCountWrapping) {
  VirtualClock clock;
  clock.Advance(0xFFFFFFF0u);
  FrameTimer timer(clock);
  clock.Advance(0x20);
  EXPECT_EQ(timer.Fire(), 0x20);
}

}  // namespace
}  // namespace quillox
