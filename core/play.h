// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What play needs: the counters of the game with its bonus, the random source and the clock it is
// seeded from, the sprites, the input devices, the pictures and the level text, which play owns;
// and, given by the owner of the game, the mode flags it shares with the shell and the three
// narrow doors to the shell: the sounds, a read-only view of the settings and the screen changes.
#include "core/game_state.h"
#include "core/play_settings.h"
#include "core/random.h"
#include "core/screen_flow.h"
#include "core/sounds.h"
#include "media/image_catalogue.h"
#include "media/input_devices.h"
#include "media/level_text.h"
#include "platform/api/clock.h"
#include "sprites/sprite_engine.h"

namespace quillox {

struct Play {
  Play(Clock& machineClock, InputDevice& inputDevice, ModeFlags& sharedFlags, SoundBoard& board,
       PlaySettings shellSettings, ScreenFlow& screenFlow)
      : clock(machineClock),
        input(inputDevice),
        flags(sharedFlags),
        sounds(board),
        settings(shellSettings),
        flow(screenFlow) {}
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  GameCounters counters;
  Random random;
  Clock& clock;
  SpriteEngine sprites;
  InputDevices input;
  ImageCatalogue images;
  LevelText levels;

  // The mode flags say which screen is up and where play stands: play and the shell both write
  // them.
  ModeFlags& flags;
  SoundBoard& sounds;
  const PlaySettings settings;
  // A demo that ends goes back to the menu.
  ScreenFlow& flow;
};

}  // namespace quillox
