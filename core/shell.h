// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shell needs: the settings and their file, the hidden settings, the cursors of the
// shell's screens and the sounds, which the shell owns; and, given by the owner of the game, the
// mode flags it shares with play, the screen changes and the clock.
#include "core/editor_session.h"
#include "core/game_state.h"
#include "core/pack_choice.h"
#include "core/screen_flow.h"
#include "core/settings_file.h"
#include "core/sounds.h"
#include "platform/api/platform.h"

namespace quillox {

struct Shell {
  // Loads the waves the program carries.
  Shell(Platform& platform, ModeFlags& sharedFlags, ScreenFlow& screenFlow)
      : sounds(platform.sound, settings.soundOn, sharedFlags.musicPlaying),
        settingsFile(platform.storage, platform.desktop),
        flags(sharedFlags),
        flow(screenFlow),
        clock(platform.clock),
        keyboard(platform.input),
        shelf(platform.shelf) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Settings settings;
  HiddenSettings hidden;
  ShellState state;
  SoundBoard sounds;
  SettingsFile settingsFile;
  PackChoice packs;
  EditorSession editor;

  ModeFlags& flags;
  ScreenFlow& flow;
  Clock& clock;           // the pauses of the shell's screen changes
  InputDevice& keyboard;  // the letters on the keys, to name the player's keys
  LevelShelf& shelf;      // the level packs: found at start-up, saved by the editor
};

}  // namespace quillox
