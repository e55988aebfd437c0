/*
 * Answers the game's polling with the current state of keyboard, mouse and one joystick. The Read
 * methods take snapshots from SDL, while JoystickAdded and JoystickRemoved, called as devices come
 * and go, decide which joystick is open. The object owns that joystick and closes it when it is
 * removed or in the destructor.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "platform/sdl/virtual_keys.h"

namespace quillox {

namespace {

constexpr int kAxisRange = 300;
constexpr int kButtons = 32;

// SDL's -32768..32767 as the game's -300..300; the division truncates -32768 to -300 too.
int ScaleAxis(Sint16 position) {
  // Sint16 is promoted to int, so the product, at most 9,830,400 in size, cannot overflow.
  // Positions from -109 to 109 give 0: 109 * 300 is 32700, less than 32767.
  return position * kAxisRange / SDL_JOYSTICK_AXIS_MAX;
}

// A joystick lacking the axis reads as centred.
int AxisOrCentre(SDL_Joystick* joystick, int axis) {
  return axis < SDL_JoystickNumAxes(joystick) ? ScaleAxis(SDL_JoystickGetAxis(joystick, axis)) : 0;
}

}  // namespace

SdlInput::SdlInput(const SdlWindowSlot& slot) : slot_(slot) {
  if (SDL_NumJoysticks() > 0) JoystickAdded(0);
}

SdlInput::~SdlInput() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlInput::JoystickAdded(int deviceIndex) {
  // The first joystick opened is kept. SDL also announces devices present at its start, so without
  // the test the one opened by the constructor would be opened twice and closed once.
  if (!joystick_) joystick_ = SDL_JoystickOpen(deviceIndex);
}

void SdlInput::JoystickRemoved(SDL_JoystickID instance) {
  if (!joystick_ || SDL_JoystickInstanceID(joystick_) != instance) return;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // SDL already lists the joystick as gone, so the first one listed now is another.
  if (SDL_NumJoysticks() > 0) JoystickAdded(0);
}

bool SdlInput::WindowActive() {
  return slot_.window && (SDL_GetWindowFlags(slot_.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlInput::ReadKeyboard(KeyboardState& down) {
  down.fill(false);
  int count = 0;
  const Uint8* pressed = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode) {
    if (!pressed[scancode]) continue;
    // A key that switches the full screen under the current modifiers is not reported as held.
    if (SwitchesFullScreen(static_cast<SDL_Scancode>(scancode), SDL_GetModState())) continue;
    if (const uint16_t key = VirtualKeyOf(static_cast<SDL_Scancode>(scancode))) down[key] = true;
  }
}

MouseReading SdlInput::ReadMouse() {
  MouseReading reading;
  // SDL gives the motion since the previous call, so every reading uses it up.
  const Uint32 buttons = SDL_GetRelativeMouseState(&reading.dx, &reading.dy);
  // The buttons in the order the game counts them: left, right, middle.
  reading.buttons = {(buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0,
                     (buttons & SDL_BUTTON_MMASK) != 0};
  return reading;
}

JoystickReading SdlInput::ReadJoystick() {
  JoystickReading reading;
  if (!joystick_) return reading;
  reading.attached = true;
  reading.x = AxisOrCentre(joystick_, 0);
  reading.y = AxisOrCentre(joystick_, 1);
  // Buttons past the 32nd are ignored: a device with 40 has its first 32 read.
  const int buttons = std::min(SDL_JoystickNumButtons(joystick_), kButtons);
  for (int button = 0; button < buttons; ++button) {
    reading.buttons[button] = SDL_JoystickGetButton(joystick_, button) != 0;
  }
  return reading;
}

}  // namespace quillox
