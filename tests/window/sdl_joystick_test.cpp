// SPDX-License-Identifier: GPL-3.0-or-later
// The first joystick as the game reads it, on one of SDL's virtual joysticks: no device and no
// display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frontends/sdl/sdl_input.h"

namespace quillox {
namespace {

// Checks the game's joystick reading against a virtual stick with two axes and 33 buttons, one
// more than is read. SetUp attaches and opens it, Set moves it, and SdlInput then reads it as the
// game would.
class VirtualJoystick : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 33, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(stick_, nullptr);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an assertion in SetUp has failed, so the stick may never
    // have been opened.
    if (stick_ != nullptr) SDL_JoystickClose(stick_);
    SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  void Set(int x, int y, std::initializer_list<int> pressed) {
    SDL_JoystickSetVirtualAxis(stick_, 0, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(stick_, 1, static_cast<Sint16>(y));
    // Buttons are only ever pressed here: those of an earlier call stay down.
    for (int b : pressed)
      SDL_JoystickSetVirtualButton(stick_, b, SDL_PRESSED);
    // Values set on a virtual stick reach its readable state only with an update.
    SDL_JoystickUpdate();
  }

  int device_ = -1;
  SDL_Joystick* stick_ = nullptr;
  SdlWindowSlot slot_;
};

TEST_F(VirtualJoystick, AxesScaleToThreeHundredEachWayAndButtonsCountFromOne) {
  SdlInput input(slot_);
  Set(-32768, 32767, {0, 31, 32});
  const JoystickReading r = input.ReadJoystick();
  EXPECT_TRUE(r.attached);
  EXPECT_EQ(r.x, -300);
  EXPECT_EQ(r.y, 300);
  EXPECT_TRUE(r.buttons[0]);
  EXPECT_TRUE(r.buttons[31]);
  EXPECT_EQ(r.buttons.count(), 2u) << "buttons past the 32nd are not read";

  // Half of the way: 16384 of 32768, times 300, is 150.
  Set(16384, 0, {});
  EXPECT_EQ(input.ReadJoystick().x, 150);
}

}  // namespace
}  // namespace quillox
