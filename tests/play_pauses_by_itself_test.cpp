// SPDX-License-Identifier: GPL-3.0-or-later
// A game in play stops in its pause, as after P, when the program comes back from the background
// and when the pad that steers it is pulled out; nothing else is paused by either.
#include <gtest/gtest.h>

#include <functional>

#include "platform/api/keys.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// The main menu's line `line` chosen (0 a new game, 4 the demo), with `device` set.
void ChooseMenuLine(test::GameFixture& game, int line, ControlDevice device) {
  game.SkipLogo();
  game.world().shell.settings.controlDevice = device;
  for (int i = 0; i < line; ++i)
    game.game().OnKeyDown(kKeyDown, PhysicalKeyOnUsKeyboard(kKeyDown));
  game.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  game.Frames(16, 2);
}

// A game without a spare ball, played until its only ball is lost: game over.
void LoseTheOnlyBall(test::GameFixture& game) {
  game.SkipLogo();
  game.world().shell.hidden.startLives = 0;
  game.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  game.Frames(16, 2);
  game.machine().input.keys[kKeySpace] = true;
  for (int i = 0; i < 20 && !game.world().flags.gameOver; ++i)
    game.Frames(3000);
  ASSERT_TRUE(game.world().flags.gameOver);
}

struct Screen {
  const char* what;
  std::function<void(test::GameFixture&)> reach;
  bool isPlay;
};

const Screen kScreens[] = {
    {"a game in play", [](auto& g) { ChooseMenuLine(g, 0, ControlDevice::kKeyboard); }, true},
    {"a game whose ball flies",
     [](auto& g) {
       ChooseMenuLine(g, 0, ControlDevice::kKeyboard);
       g.machine().input.keys[kKeySpace] = true;
       g.Frames(400, 2);
       ASSERT_TRUE(g.world().flags.ballLaunched);
     },
     true},
    {"the demo", [](auto& g) { ChooseMenuLine(g, 4, ControlDevice::kKeyboard); }, false},
    {"the logo", [](auto& g) { g.Frames(16); }, false},
    {"the menu", [](auto& g) { g.SkipLogo(); }, false},
    {"game over with a name entry", LoseTheOnlyBall, false},
};

TEST(PlayPausesByItself, OnTheReturnFromTheBackgroundInPlayOnly) {
  for (const Screen& screen : kScreens) {
    test::GameFixture game;
    screen.reach(game);
    ASSERT_FALSE(game.world().flags.paused) << screen.what;
    game.machine().Activate(false);
    game.Frames(16, 3);
    EXPECT_FALSE(game.world().flags.paused) << screen.what << ": not yet in the background";
    game.machine().Activate(true);
    EXPECT_EQ(game.world().flags.paused, screen.isPlay) << screen.what;
  }
}

TEST(PlayPausesByItself, APauseOfTheGameOutlivesTheBackground) {
  test::GameFixture game;
  ChooseMenuLine(game, 0, ControlDevice::kKeyboard);
  game.game().OnKeyUp(kKeyP, PhysicalKeyOnUsKeyboard(kKeyP));
  game.machine().Activate(false);
  game.machine().Activate(true);
  EXPECT_TRUE(game.world().flags.paused) << "the return pauses, it does not toggle";
  game.game().OnKeyUp(kKeyP, PhysicalKeyOnUsKeyboard(kKeyP));
  EXPECT_FALSE(game.world().flags.paused);
}

TEST(PlayPausesByItself, WhenThePadThatSteersPlayIsPulledOut) {
  struct Case {
    const char* what;
    int menuLine;
    ControlDevice device;
    bool pauses;
  };
  for (const Case& c : {
           Case{"keyboard mode: its keys steer", 0, ControlDevice::kKeyboard, true},
           Case{"joystick mode: its stick steers", 0, ControlDevice::kJoystick, true},
           Case{"mouse mode: the mouse steers", 0, ControlDevice::kMouse, false},
           Case{"the demo", 4, ControlDevice::kJoystick, false},
       }) {
    test::GameFixture game;
    game.machine().input.pad = PadState{};
    ChooseMenuLine(game, c.menuLine, c.device);
    game.machine().UnplugPad();
    EXPECT_EQ(game.world().flags.paused, c.pauses) << c.what;
  }
}

TEST(PlayPausesByItself, AStartHeldAsThePadGoesDoesNotUndoThePause) {
  test::GameFixture game;
  game.machine().input.pad = PadState{};
  ChooseMenuLine(game, 0, ControlDevice::kKeyboard);
  game.machine().input.pad->buttons[kPadStart] = true;
  game.machine().SendPadKeys();
  game.machine().UnplugPad();  // Start comes up with it, as P does
  EXPECT_TRUE(game.world().flags.paused);
}

}  // namespace
}  // namespace quillox
