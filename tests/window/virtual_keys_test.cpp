// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/virtual_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillox {
namespace {

TEST(VirtualKeys, LetterKeysTakeTheLayoutsLetter) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_A, SDLK_a), 65);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_Z, SDLK_z), 90);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_P, SDLK_p), 80);
  // A Czech or German keyboard has Z where an American one has Y, and a French one A for Q.
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_Y, SDLK_z), 90);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_Z, SDLK_y), 89);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_Q, SDLK_a), 65);
}

// The game's physical keys are SDL's scancodes (both are USB HID usage ids), so the player's keys
// stored in one version of SDL read the same in the next and in the browser's.
TEST(VirtualKeys, PhysicalKeysAreSdlsScancodes) {
  const std::pair<PhysicalKey, SDL_Scancode> pairs[] = {
      {kPhysicalA, SDL_SCANCODE_A},           {kPhysicalM, SDL_SCANCODE_M},
      {kPhysicalP, SDL_SCANCODE_P},           {kPhysicalZ, SDL_SCANCODE_Z},
      {kPhysical1, SDL_SCANCODE_1},           {kPhysical0, SDL_SCANCODE_0},
      {kPhysicalEnter, SDL_SCANCODE_RETURN},  {kPhysicalEsc, SDL_SCANCODE_ESCAPE},
      {kPhysicalSpace, SDL_SCANCODE_SPACE},   {kPhysicalSlash, SDL_SCANCODE_SLASH},
      {kPhysicalF11, SDL_SCANCODE_F11},       {kPhysicalLeft, SDL_SCANCODE_LEFT},
      {kPhysicalRight, SDL_SCANCODE_RIGHT},   {kPhysicalUp, SDL_SCANCODE_UP},
      {kPhysicalDown, SDL_SCANCODE_DOWN},     {kPhysicalKeypadEnter, SDL_SCANCODE_KP_ENTER},
      {kPhysicalKeypad0, SDL_SCANCODE_KP_0},  {kPhysicalLeftShift, SDL_SCANCODE_LSHIFT},
      {kPhysicalRightAlt, SDL_SCANCODE_RALT},
  };
  for (const auto& [game, sdl] : pairs)
    EXPECT_EQ(static_cast<int>(game), static_cast<int>(sdl)) << SDL_GetScancodeName(sdl);
}

// A key event carries both codes; a key the game has no virtual-key code for still carries its
// place, so that an action can take it.
TEST(VirtualKeys, AKeyEventCarriesItsPlace) {
  SDL_KeyboardEvent shift{};
  shift.keysym.scancode = SDL_SCANCODE_LSHIFT;
  EXPECT_EQ(KeyOf(shift).key, 0);
  EXPECT_EQ(KeyOf(shift).physicalKey, kPhysicalLeftShift);
  EXPECT_TRUE(KeyOf(shift).Known());
  SDL_KeyboardEvent left{};
  left.keysym.scancode = SDL_SCANCODE_LEFT;
  EXPECT_EQ(KeyOf(left).key, kKeyLeft);
  EXPECT_EQ(KeyOf(left).physicalKey, kPhysicalLeft);
  SDL_KeyboardEvent beyond{};
  beyond.keysym.scancode = SDL_SCANCODE_AUDIOMUTE;
  EXPECT_FALSE(KeyOf(beyond).Known());
}

TEST(VirtualKeys, LetterKeyOfANonLatinLayoutKeepsTheLetterOfItsPlace) {
  constexpr SDL_Keycode kCyrillicEf = 0x0444;
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_A, kCyrillicEf), 65);
}

TEST(VirtualKeys, TopRowDigitsWhateverTheLayoutPrints) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_1, SDLK_1), 49);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_9, SDLK_9), 57);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_0, SDLK_0), 48);
  constexpr SDL_Keycode kCzechSCaron = 0x0161;  // the Czech layout's letter on the 3 key
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_3, kCzechSCaron), 51);
}

TEST(VirtualKeys, KeypadDigitsKeepKeypadCodesWhateverNumLock) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_0, SDLK_KP_0), 96);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_1, SDLK_KP_1), 97);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_9, SDLK_KP_9), 105);
  // With Num Lock off the keypad's 4 moves the cursor, yet must not steer the paddle.
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_4, SDLK_LEFT), 100);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_6, SDLK_RIGHT), 102);
}

TEST(VirtualKeys, ControlKeys) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_RETURN, SDLK_RETURN), 13);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 13);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 27);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_SPACE, SDLK_SPACE), 32);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 8);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_LEFT, SDLK_LEFT), 37);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_UP, SDLK_UP), 38);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 39);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_DOWN, SDLK_DOWN), 40);
}

TEST(VirtualKeys, FunctionKeys) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_F1, SDLK_F1), 112);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_F2, SDLK_F2), 113);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_F12, SDLK_F12), 123);
}

TEST(VirtualKeys, KeysTheGameHasNoCodeForGiveNone) {
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 0);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_TAB, SDLK_TAB), 0);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_F13, SDLK_F13), 0);
  EXPECT_EQ(VirtualKeyFor(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), 0);
}

TEST(VirtualKeys, RepeatedKeyDownIsTheSameKey) {
  SDL_KeyboardEvent first{};
  first.type = SDL_KEYDOWN;
  first.state = SDL_PRESSED;
  first.keysym.scancode = SDL_SCANCODE_DOWN;
  SDL_KeyboardEvent repeated = first;
  repeated.repeat = 1;
  EXPECT_EQ(VirtualKeyOf(first), 40);
  EXPECT_EQ(VirtualKeyOf(repeated), 40);
}

TEST(VirtualKeys, AltEnterAndF11SwitchFullScreenWhateverElseIsHeld) {
  struct Case {
    SDL_Scancode key;
    int modifiers;
    bool switches;
  };
  for (const Case c : {
           Case{SDL_SCANCODE_F11, KMOD_NONE, true},
           Case{SDL_SCANCODE_F11, KMOD_LSHIFT, true},
           Case{SDL_SCANCODE_RETURN, KMOD_LALT, true},
           Case{SDL_SCANCODE_RETURN, KMOD_RALT | KMOD_NUM, true},
           Case{SDL_SCANCODE_KP_ENTER, KMOD_LALT, true},
           Case{SDL_SCANCODE_RETURN, KMOD_NONE, false},  // Enter alone is the game's
           Case{SDL_SCANCODE_RETURN, KMOD_LCTRL, false},
           Case{SDL_SCANCODE_F10, KMOD_NONE, false},
           Case{SDL_SCANCODE_SPACE, KMOD_LALT, false},
       }) {
    EXPECT_EQ(SwitchesFullScreen(c.key, static_cast<SDL_Keymod>(c.modifiers)), c.switches)
        << SDL_GetScancodeName(c.key) << " with modifiers " << c.modifiers;
  }
}

}  // namespace
}  // namespace quillox
