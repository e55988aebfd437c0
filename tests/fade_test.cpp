// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

PaletteEntry Grey(uint8_t v, uint8_t reserved = 0) {
  return {v, v, v, reserved};
}

TEST(BlendColor, MovesStepOver256OfTheWayRoundingTowardTheBase) {
  struct Case {
    PaletteEntry target, base;
    int step;
    PaletteEntry expected;
  };
  for (const Case c : {
           Case{Grey(0), Grey(77, 9), 0, Grey(77)},  // the reserved byte is always cleared
           Case{Grey(0), Grey(255), 128, Grey(128)},
           Case{Grey(255), Grey(0), 128, Grey(127)},
           Case{Grey(0), Grey(1), 254, Grey(1)},  // never past the target for negative steps
           Case{Grey(255), Grey(254), 254, Grey(254)},
           Case{{10, 200, 30, 0}, {250, 0, 30, 5}, 64, {190, 50, 30, 0}},
       }) {
    EXPECT_EQ(BlendColor(c.target, c.base, c.step), c.expected)
        << int(c.base.blue) << " toward " << int(c.target.blue) << " step " << c.step;
  }
}

TEST(BlendColor, StaysBetweenBaseAndTargetForEveryStep) {
  for (int t : {0, 37, 255}) {
    for (int b : {0, 200, 255}) {
      for (int step = 0; step < 256; ++step) {
        const uint8_t v = BlendColor(Grey(t), Grey(b), step).red;
        ASSERT_GE(v, std::min(t, b));
        ASSERT_LE(v, std::max(t, b));
      }
    }
  }
}

// The screen's colour at one pixel as the player sees it.
Rgb OnScreen(test::GameFixture& game, int x, int y) {
  const HeadlessScreen& s = game.machine().screen;
  return s.PaletteOnScreen()[s.Shown()[y * kScreenWidth + x]].ToRgb();
}

// The window converts its pictures through the palette as the full screen does: both fade alike.
TEST(FadeTo, MovesThePaletteThenPutsItBackOnATargetColouredScreenInAWindowAsInFullScreen) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"-nofullscreen"}}) {
    SCOPED_TRACE(arguments.empty() ? "full screen" : "window");
    test::GameFixture game(MachineSetup{.arguments = arguments});
    Game& program = game.game();
    const uint32_t before = game.machine().clock.Ticks();
    program.FadeTo({255, 255, 255}, 300);
    const uint32_t took = game.machine().clock.Ticks() - before;
    // Only the palette passes' waits for the refresh move the clock: a plain wait of 300 ms
    // would end on the millisecond.
    EXPECT_GT(took, 300u);
    // The last palette pass and the palette put back each wait for a refresh.
    EXPECT_LE(took, 300u + 2 * (1000 / 70 + 1));
    EXPECT_EQ(program.display.screenPalette, program.display.defaultPalette);
    EXPECT_EQ(OnScreen(game, 0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(OnScreen(game, 319, 199), (Rgb{255, 255, 255}));
  }
}

TEST(FadeTo, OfNoTimeMakesNoPalettePass) {
  test::GameFixture game(MachineSetup{});
  const uint32_t before = game.machine().clock.Ticks();
  game.game().FadeTo({255, 255, 255}, 0);
  EXPECT_EQ(game.machine().clock.Ticks(), before);
  EXPECT_EQ(OnScreen(game, 160, 100), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace quillox
