// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/frame_wait.h"

#include <poll.h>

namespace quillox {
namespace {

// A key pressed or let go, or a mouse button: what the player waits to see answered.
bool AnswersAtOnce(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return event.key.repeat == 0;
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return true;
    default:
      return false;
  }
}

// Hands on every event that has come; true when one of them is to be answered at once.
bool HandleEvents(const std::function<void(const SDL_Event&)>& handle,
                  const std::function<bool()>& ended) {
  bool answer = false;
  SDL_Event event;
  while (!ended() && SDL_PollEvent(&event)) {
    handle(event);
    answer = answer || AnswersAtOnce(event);
  }
  return answer;
}

}  // namespace

// The sleep watches the X server's connection itself. SDL's own wait (SDL_WaitEventTimeout)
// answers every event that comes during it with a message of its own to the window, sent on
// another connection; one still on its way when a closed window goes raced the window's end and
// killed the game with an X error. Where the display is not X11's, or a joystick is attached
// (its events come only when SDL polls for them), the sleep goes on to its end, and events wait
// for the frame.
void AwaitNextPicture(SdlClock& clock, const SdlScreen& screen,
                      const std::function<void(const SDL_Event&)>& handle,
                      const std::function<bool()>& ended) {
  bool answeringAKey = false;
  for (;;) {
    answeringAKey = HandleEvents(handle, ended) || answeringAKey;
    const double wait = screen.MsUntilNextPicture(answeringAKey);
    if (ended() || wait < 1) return;
    const int connection = screen.EventConnection();
    if (connection < 0 || SDL_NumJoysticks() > 0) {
      clock.Sleep(static_cast<uint32_t>(wait));
      HandleEvents(handle, ended);
      return;
    }
    // SDL has read all the connection held; whatever comes now wakes the sleep.
    pollfd events{connection, POLLIN, 0};
    poll(&events, 1, static_cast<int>(wait));
  }
}

}  // namespace quillox
