// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules of play and the screens reach: the shared state, grouped by lifetime, and the
// parts of the machine they act through. The game object (app/) owns the world and runs it; the
// display, the frame timer and the window's handlers stay up there, out of the rules' sight.
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_flow.h"
#include "core/settings_file.h"
#include "media/image_catalogue.h"
#include "media/input_devices.h"
#include "media/level_text.h"
#include "media/wave_catalogue.h"
#include "platform/api/platform.h"
#include "sprites/sprite_engine.h"

namespace quillox {

struct World {
  // Loads the pictures, the waves and the level text the program carries.
  World(Platform& platform, ScreenFlow& shell)
      : clock(platform.clock),
        input(platform.input),
        sounds(platform.sound),
        settingsFile(platform.storage, platform.desktop),
        flow(shell) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Shared state, by lifetime (core/game_state.h), and the parts of the machine and the
  // program's data. A rule takes the part it reads or changes, not the world, wherever that part
  // is all it needs (CONTRIBUTING.md).

  // What play owns: the counters of the game with its bonus, the random source and the clock it
  // is seeded from, the sprites and the level text, read through the input devices and drawn
  // from the pictures. The mode flags say which screen is up and where play stands: both sides
  // read them.
  ModeFlags flags;
  GameCounters counters;
  Random random;
  Clock& clock;
  SpriteEngine sprites;
  InputDevices input;
  ImageCatalogue images;
  LevelText levels;

  // What the shell owns: the settings and their file, the hidden settings, the cursors of the
  // shell's screens, the sounds and the screen changes. Play reads a few settings (the control
  // device, the sound switch, the table's last row) and the hidden starting conditions.
  Settings settings;
  HiddenSettings hidden;
  ShellState shell;
  WaveCatalogue sounds;
  SettingsFile settingsFile;
  ScreenFlow& flow;
};

}  // namespace quillox
