// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's activation and the kind of play do to the machine around the game: the
// sound device and the mouse pointer.
#include <gtest/gtest.h>

#include "platform/api/keys.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// The menu's line `line` (0 a new game, 4 the demo) chosen in the window, with `device` set.
struct FromMenu : test::GameFixture {
  FromMenu(ControlDevice device, int line) {
    SkipLogo();
    world().shell.settings.controlDevice = device;
    for (int i = 0; i < line; ++i)
      game().OnKeyDown(kKeyDown, PhysicalKeyOnUsKeyboard(kKeyDown));
    game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
    Frames(16, 2);
  }
};

TEST(Activation, TheBackgroundMutesEverySoundAndTheFrontBringsThemBack) {
  test::GameFixture fixture;
  HeadlessMachine& machine = fixture.machine();
  EXPECT_FALSE(machine.SoundMuted());
  machine.Activate(false);
  EXPECT_TRUE(machine.SoundMuted());
  machine.Activate(true);
  EXPECT_FALSE(machine.SoundMuted());
}

TEST(Pointer, KeptOnlyWhileTheMouseSteersAGameThatGoesOn) {
  FromMenu mouse(ControlDevice::kMouse, 0);
  HeadlessDesktop& desktop = mouse.machine().desktop;
  EXPECT_TRUE(desktop.pointerKept);

  mouse.game().OnKeyUp(kKeyP, PhysicalKeyOnUsKeyboard(kKeyP));  // paused
  mouse.Frames(16);
  EXPECT_FALSE(desktop.pointerKept);
  mouse.game().OnKeyUp(kKeyP, PhysicalKeyOnUsKeyboard(kKeyP));
  mouse.Frames(16);
  EXPECT_TRUE(desktop.pointerKept);

  // In the background at once, before any frame; back in front the game waits in its pause.
  mouse.machine().Activate(false);
  EXPECT_FALSE(desktop.pointerKept);
  mouse.machine().Activate(true);
  mouse.Frames(16);
  EXPECT_FALSE(desktop.pointerKept);
  mouse.game().OnKeyUp(kKeyP, PhysicalKeyOnUsKeyboard(kKeyP));
  mouse.Frames(16);
  EXPECT_TRUE(desktop.pointerKept);

  mouse.game().OnKeyDown(kKeyEsc, PhysicalKeyOnUsKeyboard(kKeyEsc));  // back to the menu
  mouse.Frames(16);
  EXPECT_FALSE(desktop.pointerKept);

  for (ControlDevice other : {ControlDevice::kKeyboard, ControlDevice::kJoystick}) {
    FromMenu game(other, 0);
    EXPECT_FALSE(game.machine().desktop.pointerKept) << static_cast<int>(other);
  }
}

TEST(Pointer, FreeDuringTheDemo) {
  FromMenu demo(ControlDevice::kMouse, 4);
  ASSERT_TRUE(demo.world().flags.demoMode);
  demo.Frames(16, 10);
  EXPECT_FALSE(demo.machine().desktop.pointerKept);
}

}  // namespace
}  // namespace quillox
