#pragma once
// Keyboard, mouse and the first joystick through SDL, polled once per frame.
#include <SDL.h>

#include "platform/api/input_device.h"
#include "platform/sdl/sdl_window_slot.h"

namespace quillox {

class SdlInput : public InputDevice {
 public:
  // Opens the first joystick if one is attached.
  explicit SdlInput(const SdlWindowSlot& slot);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  bool WindowActive() override;
  void ReadKeyboard(KeyboardState& down) override;
  MouseReading ReadMouse() override;
  JoystickReading ReadJoystick() override;

  // Follows joysticks being plugged in and pulled out.
  void JoystickAdded(int deviceIndex);
  void JoystickRemoved(SDL_JoystickID instance);

 private:
  const SdlWindowSlot& slot_;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace quillox
