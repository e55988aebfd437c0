// SPDX-License-Identifier: GPL-3.0-or-later
// A still screen is drawn once and then only shown again. Whatever happens on the screens (keys,
// fades, page turns, play, pauses, the background), the picture on screen after every frame must
// be the one drawn from scratch: a second game, whose back surface is wiped before each frame,
// shows the same pixels in the same palette.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/api/keys.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

struct Step {
  const char* what;
  std::function<void(test::GameFixture&)> act;
  int frames;
};

void Press(test::GameFixture& g, uint16_t key) {
  g.game().OnKeyDown(key, PhysicalKeyOnUsKeyboard(key));
  g.game().OnKeyUp(key, PhysicalKeyOnUsKeyboard(key));
}

// Moves the main menu's highlight to `line` (0 a new game, 1 the settings, 2 the table, 3 help,
// 4 the demo) and chooses it.
void Choose(test::GameFixture& g, int line) {
  while (g.world().shell.state.menuCursor != line)
    Press(g, kKeyDown);
  Press(g, kKeyEnter);
}

void Hold(test::GameFixture& g, uint16_t key, bool down) {
  g.machine().input.keys[key] = down;
}

TEST(StillScreen, EveryFrameShowsThePictureDrawnFromScratch) {
  const std::vector<Step> steps = {
      {"the logo", [](auto&) {}, 30},
      {"the logo skipped",
       [](auto& g) { g.game().OnKeyUp(kKeySpace, PhysicalKeyOnUsKeyboard(kKeySpace)); }, 10},
      {"the menu's highlight down", [](auto& g) { Press(g, kKeyDown); }, 3},
      {"and up", [](auto& g) { Press(g, kKeyUp); }, 3},
      {"P on the menu", [](auto& g) { Press(g, kKeyP); }, 3},
      {"the settings", [](auto& g) { Choose(g, 1); }, 3},
      {"a setting changed", [](auto& g) { Press(g, kKeyDown), Press(g, kKeyEnter); }, 3},
      {"back to the menu", [](auto& g) { Press(g, kKeyEsc); }, 3},
      {"the table", [](auto& g) { Choose(g, 2); }, 3},
      {"the table left", [](auto& g) { Press(g, kKeyEsc); }, 3},
      {"help", [](auto& g) { Choose(g, 3); }, 5},
      {"a page on", [](auto& g) { Press(g, kKeyRight); }, 3},
      {"a page on", [](auto& g) { Press(g, kKeyRight); }, 3},
      {"a page back", [](auto& g) { Press(g, kKeyLeft); }, 3},
      {"help left", [](auto& g) { Press(g, kKeyEsc); }, 5},
      {"a new game", [](auto& g) { Choose(g, 0); }, 60},
      {"the serve", [](auto& g) { Hold(g, kKeySpace, true); }, 1},
      {"play to the right", [](auto& g) { Hold(g, kKeySpace, false), Hold(g, kKeyRight, true); },
       40},
      {"play", [](auto& g) { Hold(g, kKeyRight, false); }, 100},
      {"the pause", [](auto& g) { Press(g, kKeyP); }, 10},
      {"play again", [](auto& g) { Press(g, kKeyP); }, 100},
      {"in the background", [](auto& g) { g.machine().Activate(false); }, 5},
      {"back in front", [](auto& g) { g.machine().Activate(true); }, 5},
      {"out of the pause", [](auto& g) { Press(g, kKeyP); }, 100},
      {"back to the menu", [](auto& g) { Press(g, kKeyEsc); }, 10},
      {"the demo", [](auto& g) { Choose(g, 4); }, 400},
  };

  test::GameFixture game;
  test::GameFixture fromScratch;
  for (const Step& step : steps) {
    step.act(game);
    step.act(fromScratch);
    for (int i = 0; i < step.frames; ++i) {
      fromScratch.game().display.Fill(0);
      game.Frames(16);
      fromScratch.Frames(16);
      ASSERT_EQ(game.machine().screen.Shown(), fromScratch.machine().screen.Shown())
          << step.what << ", frame " << i;
      ASSERT_EQ(game.machine().screen.PaletteOnScreen(),
                fromScratch.machine().screen.PaletteOnScreen())
          << step.what << ", frame " << i;
    }
  }
  EXPECT_FALSE(game.world().flags.menuActive) << "the walk ends in the demo";
  EXPECT_TRUE(game.world().flags.demoMode);
}

}  // namespace
}  // namespace quillox
