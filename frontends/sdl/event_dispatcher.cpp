// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/event_dispatcher.h"

#include "frontends/sdl/virtual_keys.h"

namespace quillox {

void SendPadKeys(Game& game, SdlClock& clock, SdlInput& input) {
  input.SendPadKeys(clock.Ticks(), [&game](uint16_t key, bool down) {
    if (down) {
      game.OnKeyDown(key, 0);
    } else {
      game.OnKeyUp(key, 0);
    }
  });
}

void EventDispatcher::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // The switch between window and full screen belongs to the window, not to the game.
      if (SwitchesFullScreen(event.key)) {
        switchKeysDown_.set(event.key.keysym.scancode);
        if (!event.key.repeat) screen_.SetFullScreen(!screen_.FullScreen());
      } else if (const KeyOfEvent key = KeyOf(event.key); key.Known()) {
        game_.OnKeyDown(key.key, key.physicalKey);
      }
      break;
    case SDL_KEYUP:
      // Enter may come up after Alt: it still ends the switch, not a key press of the game's.
      if (switchKeysDown_.test(event.key.keysym.scancode)) {
        switchKeysDown_.reset(event.key.keysym.scancode);
        break;
      }
      if (const KeyOfEvent key = KeyOf(event.key); key.Known()) {
        game_.OnKeyUp(key.key, key.physicalKey);
      }
      break;
    case SDL_WINDOWEVENT:
      DispatchWindowEvent(event.window);
      break;
    case SDL_QUIT:
      game_.Close();
      break;
    case SDL_JOYDEVICEADDED:
      input_.JoystickAdded(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      // What the pad held comes up first (a Start among it must not undo the pause), then the
      // game hears that its pad is gone.
      if (input_.JoystickRemoved(event.jdevice.which)) {
        SendPadKeys(game_, clock_, input_);
        game_.OnPadRemoved();
      }
      break;
    default:
      break;
  }
}

void EventDispatcher::DispatchWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      UpdateActivation();
      break;
    // A browser tab put out of sight keeps its keyboard focus.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
      shown_ = event.event == SDL_WINDOWEVENT_SHOWN;
      UpdateActivation();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      game_.Close();
      break;
    // A resized or uncovered window shows the picture again at once, even while the game
    // stands still in the background.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      screen_.Redraw();
      break;
    default:
      break;
  }
}

void EventDispatcher::UpdateActivation() {
  const bool active = focused_ && (activation_ == Activation::kKeyboardFocus || shown_);
  if (active == active_) return;
  active_ = active;
  if (active) {
    game_.OnActivated();
  } else {
    game_.OnDeactivated();
  }
}

}  // namespace quillox
