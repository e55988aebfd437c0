// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_gamepad.h"

#include <algorithm>

namespace quillox {
namespace {

// Reading stops here: a joystick that reports 40 buttons gives its buttons 0 to 31 and the rest
// are left out.
constexpr int kJoystickButtons = 32;
constexpr Uint16 kPulseStrength = 0x3000;  // about a fifth of the motors' force
constexpr Uint32 kPulseMs = 120;

constexpr bool SameNumber(int ours, int sdls) {
  return ours == sdls;
}
// State casts its own loop index straight to SDL's enum, so a shifted number would read the wrong
// button without any error. The count and a few values are compared while compiling.
static_assert(SameNumber(kPadButtonCount, SDL_CONTROLLER_BUTTON_MAX) &&
                  SameNumber(kPadA, SDL_CONTROLLER_BUTTON_A) &&
                  SameNumber(kPadDpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) &&
                  SameNumber(kPadTouchpad, SDL_CONTROLLER_BUTTON_TOUCHPAD),
              "the pad's buttons go by SDL's numbers");
static_assert(SameNumber(kPadAxisCount, SDL_CONTROLLER_AXIS_MAX) &&
                  SameNumber(kPadLeftY, SDL_CONTROLLER_AXIS_LEFTY),
              "the pad's axes go by SDL's numbers");

// An axis the joystick lacks reads as 0, its centre, so a one-axis device still gives a steady
// left stick.
int RawAxis(SDL_Joystick* joystick, int axis) {
  return axis < SDL_JoystickNumAxes(joystick) ? SDL_JoystickGetAxis(joystick, axis) : 0;
}

Uint8 FirstHat(SDL_Joystick* joystick) {
  return SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : SDL_HAT_CENTERED;
}

}  // namespace

SdlGamepad::SdlGamepad() {
  if (SDL_NumJoysticks() > 0) Added(0);
}

SdlGamepad::~SdlGamepad() {
  // The joystick taken from an open controller belongs to it and goes with it, so just one of the
  // two is closed.
  if (controller_) {
    SDL_GameControllerClose(controller_);
  } else if (joystick_) {
    SDL_JoystickClose(joystick_);
  }
}

void SdlGamepad::Added(int deviceIndex) {
  // SDL also announces joysticks attached at start-up, so the one the constructor opened can
  // arrive here again; it is ignored like a second pad.
  if (joystick_) return;
  // The mapping layer only where the program brought it up: a joystick read alone stays raw.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(deviceIndex)) {
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (controller_) joystick_ = SDL_GameControllerGetJoystick(controller_);
  }
  // Reached for an unmapped joystick and also when opening the controller failed. If this fails
  // too, joystick_ stays null and a later Added can try again.
  if (!joystick_) joystick_ = SDL_JoystickOpen(deviceIndex);
}

bool SdlGamepad::Removed(SDL_JoystickID instance) {
  // The instance number stays with one connection, while a device index is just a place in the
  // current list.
  if (!joystick_ || SDL_JoystickInstanceID(joystick_) != instance) return false;
  if (controller_) {
    SDL_GameControllerClose(controller_);
  } else {
    SDL_JoystickClose(joystick_);
  }
  // Both are cleared before Added, which returns at once while joystick_ is set.
  controller_ = nullptr;
  joystick_ = nullptr;
  // SDL already lists the joystick as gone, so the first one listed now is another.
  if (SDL_NumJoysticks() > 0) Added(0);
  return true;
}

PadState SdlGamepad::State() const {
  PadState pad;
  if (controller_) {
    for (int b = 0; b < kPadButtonCount; ++b) {
      pad.buttons[b] =
          SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b)) != 0;
    }
    for (int a = 0; a < kPadAxisCount; ++a)
      pad.axes[a] = SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(a));
  } else if (joystick_) {
    pad.buttons[kPadA] =
        SDL_JoystickNumButtons(joystick_) > 0 && SDL_JoystickGetButton(joystick_, 0);
    // The hat is a set of bits, so a diagonal such as up and right holds two D-pad buttons at
    // once.
    const Uint8 hat = FirstHat(joystick_);
    pad.buttons[kPadDpadUp] = (hat & SDL_HAT_UP) != 0;
    pad.buttons[kPadDpadDown] = (hat & SDL_HAT_DOWN) != 0;
    pad.buttons[kPadDpadLeft] = (hat & SDL_HAT_LEFT) != 0;
    pad.buttons[kPadDpadRight] = (hat & SDL_HAT_RIGHT) != 0;
    pad.axes[kPadLeftX] = RawAxis(joystick_, 0);
    pad.axes[kPadLeftY] = RawAxis(joystick_, 1);
  }
  return pad;
}

JoystickReading SdlGamepad::Reading() const {
  if (!joystick_) return {};
  if (controller_) return PadJoystickReading(State());
  JoystickReading reading = PadJoystickReading(State());
  // State put just the first button in as A; the joystick's own numbering replaces whatever came
  // of that, while the direction is kept.
  reading.buttons.reset();
  const int buttons = std::min(SDL_JoystickNumButtons(joystick_), kJoystickButtons);
  for (int button = 0; button < buttons; ++button)
    reading.buttons[button] = SDL_JoystickGetButton(joystick_, button) != 0;
  return reading;
}

void SdlGamepad::Pulse() {
  // A pad without motors says so by failing; there is nothing else to do about it.
  if (joystick_) SDL_JoystickRumble(joystick_, kPulseStrength, kPulseStrength, kPulseMs);
}

}  // namespace quillox
