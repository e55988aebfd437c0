// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL side's one clock: its whole and its fine readings are the same time, so the game's
// ticks and the pictures' pacing never drift apart.
#include "frontends/sdl/sdl_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillox {
namespace {

TEST(SdlClockTest, TicksAreTheFineTimeInWholeMilliseconds) {
  SdlClock clock;
  clock.Sleep(3);
  for (int i = 0; i < 100; ++i) {
    const uint32_t before = clock.Ticks();
    const double fine = clock.FineMs();
    const uint32_t after = clock.Ticks();
    EXPECT_LE(before, static_cast<uint32_t>(std::floor(fine)));
    EXPECT_GE(after, static_cast<uint32_t>(std::floor(fine)));
  }
}

TEST(SdlClockTest, SleepingMovesBothReadingsByAtLeastTheSleep) {
  SdlClock clock;
  const uint32_t ticks = clock.Ticks();
  const double fine = clock.FineMs();
  clock.Sleep(20);
  EXPECT_GE(clock.Ticks() - ticks, 20u);
  EXPECT_GE(clock.FineMs() - fine, 20.0);
}

}  // namespace
}  // namespace quillox
