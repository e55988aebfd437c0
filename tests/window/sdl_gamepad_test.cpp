// SPDX-License-Identifier: GPL-3.0-or-later
// The game pad through SDL's game-controller layer, on SDL's virtual joysticks: a mapped pad read
// by its mapping, a raw joystick's hat as the D-pad, and the next pad taking over from one pulled
// out. No device and no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "frontends/sdl/sdl_gamepad.h"

namespace quillox {
namespace {

class VirtualPads : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    for (SDL_Joystick* stick : sticks_)
      SDL_JoystickClose(stick);
    while (SDL_NumJoysticks() > 0)
      SDL_JoystickDetachVirtual(0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // A pad SDL maps by itself, as it does for a virtual game controller: buttons and axes in
  // SDL's own order.
  SDL_Joystick* Attach(SDL_JoystickType type, int hats) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.nhats = static_cast<Uint16>(hats);
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    sticks_.push_back(SDL_JoystickOpen(index));
    return sticks_.back();
  }
  static int DeviceIndexOf(SDL_Joystick* stick) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(stick)) return i;
    }
    return -1;
  }

  std::vector<SDL_Joystick*> sticks_;
};

TEST_F(VirtualPads, AMappedPadIsReadByItsMappingWithAAsButtonOne) {
  SDL_Joystick* stick = Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0);
  SdlGamepad pad;
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  SDL_GameControllerUpdate();
  const PadState state = pad.State();
  EXPECT_TRUE(state.buttons[kPadA]);
  EXPECT_TRUE(state.buttons[kPadDpadLeft]);
  EXPECT_EQ(state.axes[kPadLeftY], 32767);
  const JoystickReading reading = pad.Reading();
  EXPECT_EQ(reading.x, -300);
  EXPECT_EQ(reading.y, 300);
  EXPECT_TRUE(reading.buttons[0]);
  EXPECT_EQ(reading.buttons.count(), 2u) << "A and the D-pad's left";
}

TEST_F(VirtualPads, ARawJoysticksHatIsTheDpadAndTheNextPadTakesOver) {
  SDL_Joystick* first = Attach(SDL_JOYSTICK_TYPE_UNKNOWN, 1);
  SDL_Joystick* second = Attach(SDL_JOYSTICK_TYPE_UNKNOWN, 1);
  SdlGamepad pad;
  SDL_JoystickSetVirtualHat(first, 0, SDL_HAT_UP);
  SDL_JoystickSetVirtualButton(first, 0, SDL_PRESSED);
  SDL_JoystickUpdate();
  EXPECT_TRUE(pad.State().buttons[kPadDpadUp]);
  EXPECT_TRUE(pad.State().buttons[kPadA]);
  EXPECT_EQ(pad.Reading().y, -300);

  const SDL_JoystickID gone = SDL_JoystickInstanceID(first);
  ASSERT_EQ(SDL_JoystickDetachVirtual(DeviceIndexOf(first)), 0);
  pad.Removed(gone);
  SDL_JoystickSetVirtualHat(second, 0, SDL_HAT_RIGHT);
  SDL_JoystickUpdate();
  ASSERT_TRUE(pad.Attached());
  EXPECT_FALSE(pad.State().buttons[kPadDpadUp]);
  EXPECT_TRUE(pad.State().buttons[kPadDpadRight]);

  ASSERT_EQ(SDL_JoystickDetachVirtual(DeviceIndexOf(second)), 0);
  pad.Removed(SDL_JoystickInstanceID(second));
  EXPECT_FALSE(pad.Attached());
  EXPECT_FALSE(pad.Reading().attached);
}

}  // namespace
}  // namespace quillox
