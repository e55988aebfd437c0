// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of the game: the mode flags that play and the shell share, the shell's side and
// play's side, each given the flags and the narrow doors it reaches the other through. The game
// object owns the world and hands each rule the side, or the part of it, that the rule touches;
// the display, the frame timer and the window's handlers stay up here, out of the rules' sight.
#include <optional>

#include "app/play_clock.h"
#include "core/game_state.h"
#include "core/play.h"
#include "core/replay.h"
#include "core/screen_flow.h"
#include "core/shell.h"
#include "platform/api/platform.h"

namespace quillox {

struct World {
  // Loads the pictures, the waves and the level text the program carries.
  World(Platform& platform, ScreenFlow& flow)
      : playClock(platform.clock),
        shell(platform, flags, flow),
        play(playClock, platform.input, flags, shell.sounds,
             PlaySettings(shell.settings, shell.hidden, shell.packs, watched), flow) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  ModeFlags flags;
  // How the game being watched again started, while a replay is watched.
  std::optional<ReplayStart> watched;
  PlayClock playClock;
  Shell shell;
  Play play;
};

}  // namespace quillox
