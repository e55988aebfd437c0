// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/message_loop.h"

#include <SDL.h>

#include <bitset>

#include "frontends/sdl/frame_wait.h"
#include "frontends/sdl/virtual_keys.h"

namespace quillox {

namespace {

// The pad's buttons and directions reach the game as key events, as the keyboard's do.
void SendPadKeys(Game& game, SdlClock& clock, SdlInput& input) {
  input.SendPadKeys(clock.Ticks(), [&game](uint16_t key, bool down) {
    if (down) {
      game.OnKeyDown(key);
    } else {
      game.OnKeyUp(key);
    }
  });
}

class EventDispatcher {
 public:
  EventDispatcher(Game& game, SdlClock& clock, SdlInput& input, SdlScreen& screen)
      : game_(game), clock_(clock), input_(input), screen_(screen) {}

  void Dispatch(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
        // The switch between window and full screen belongs to the window, not to the game.
        if (SwitchesFullScreen(event.key)) {
          switchKeysDown_.set(event.key.keysym.scancode);
          if (!event.key.repeat) screen_.SetFullScreen(!screen_.FullScreen());
        } else if (const uint16_t key = VirtualKeyOf(event.key)) {
          game_.OnKeyDown(key);
        }
        break;
      case SDL_KEYUP:
        // Enter may come up after Alt: it still ends the switch, not a key press of the game's.
        if (switchKeysDown_.test(event.key.keysym.scancode)) {
          switchKeysDown_.reset(event.key.keysym.scancode);
          break;
        }
        if (const uint16_t key = VirtualKeyOf(event.key)) game_.OnKeyUp(key);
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

  // The game's only window holding the keyboard focus is the program being the active one; the
  // handlers hear of changes only, as a program's activation is not repeated.
  void SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
      game_.OnActivated();
    } else {
      game_.OnDeactivated();
    }
  }

  Game& game_;
  SdlClock& clock_;
  SdlInput& input_;
  SdlScreen& screen_;
  std::bitset<SDL_NUM_SCANCODES> switchKeysDown_;
  bool active_ = false;
};

}  // namespace

void RunMessageLoop(Game& game, SdlClock& clock, SdlInput& input, SdlScreen& screen,
                    SdlSound& sound, const std::function<void()>& afterFirstPicture) {
  EventDispatcher dispatcher(game, clock, input, screen);
  bool firstPictureShown = false;
  while (!game.Ended()) {
    AwaitNextPicture(
        clock, screen, [&dispatcher](const SDL_Event& event) { dispatcher.Dispatch(event); },
        [&game] { return game.Ended(); });
    SendPadKeys(game, clock, input);
    screen.ReleaseNextPicture();
    game.Idle();
    if (!firstPictureShown && screen.ShownAPicture()) {
      firstPictureShown = true;
      afterFirstPicture();
    }
    // The sound's device opens after the first picture, without a frame waiting for it.
    if (firstPictureShown) sound.OpenOnceLoaded();
    sound.RestWhileSilent();
  }
}

}  // namespace quillox
