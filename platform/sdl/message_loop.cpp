/*
 * Turns SDL events into calls on the form and the input, and gives the form its idle pass between
 * batches of events. RunMessageLoop drains the queue through an EventDispatcher, calls Idle once,
 * and repeats until the form has ended. The dispatcher lives as long as the loop, as it remembers
 * whether the window was last active.
 */
#include "platform/sdl/message_loop.h"

#include <SDL.h>

#include "platform/sdl/virtual_keys.h"

namespace quillox {

namespace {

class EventDispatcher {
 public:
  EventDispatcher(MainForm& form, SdlInput& input) : form_(form), input_(input) {}

  void Dispatch(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
        // A key code of 0 means the key has no counterpart in the game, and the event is dropped.
        if (const uint16_t key = VirtualKeyOf(event.key)) form_.FormKeyDown(key);
        break;
      case SDL_KEYUP:
        if (const uint16_t key = VirtualKeyOf(event.key)) form_.FormKeyUp(key);
        break;
      case SDL_WINDOWEVENT:
        DispatchWindowEvent(event.window);
        break;
      case SDL_QUIT:
        form_.Close();
        break;
      case SDL_JOYDEVICEADDED:
        // For an added joystick `which` is a device index, but for a removed one it is an instance
        // id; the two must not be mixed up.
        input_.JoystickAdded(event.jdevice.which);
        break;
      case SDL_JOYDEVICEREMOVED:
        input_.JoystickRemoved(event.jdevice.which);
        break;
      default:
        break;
    }
  }

 private:
  void DispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetActive(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        SetActive(false);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        form_.Close();
        break;
      default:
        break;
    }
  }

  // The game's only window holding the keyboard focus is the program being the active one; the
  // handlers hear of changes only, as a program's activation is not repeated.
  void SetActive(bool active) {
    // As active_ starts false, a focus loss before the first gain is ignored, and a second gain in
    // a row does not call TimerActivate again.
    if (active == active_) return;
    active_ = active;
    if (active) {
      form_.TimerActivate();
    } else {
      form_.TimerDeactivate();
    }
  }

  MainForm& form_;
  SdlInput& input_;
  bool active_ = false;
};

}  // namespace

void RunMessageLoop(MainForm& form, SdlInput& input) {
  EventDispatcher dispatcher(form, input);
  SDL_Event event;
  while (!form.Ended()) {
    // Ended is tested before each poll because a handler may end the game; the events still queued
    // are then left undelivered.
    while (!form.Ended() && SDL_PollEvent(&event))
      dispatcher.Dispatch(event);
    form.Idle();
  }
}

}  // namespace quillox
