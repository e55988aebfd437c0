// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/message_loop.h"

#include <SDL.h>

#include "frontends/sdl/event_dispatcher.h"
#include "frontends/sdl/frame_wait.h"

namespace quillox {

// Runs one frame after another until the game ends: the wait hands events to the dispatcher, pad
// keys follow, then the game's idle pass and the sound's upkeep; the dispatcher outlives each
// frame because focus and held switch keys must carry over.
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
    // A pass may end with no picture shown, so the screen is asked rather than the passes counted.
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
