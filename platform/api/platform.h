// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the game needs from the machine, handed to it at start-up. The window and the
// headless simulator each fill this in with their own stand-ins.
#include "platform/api/clock.h"
#include "platform/api/desktop.h"
#include "platform/api/fonts.h"
#include "platform/api/input_device.h"
#include "platform/api/level_shelf.h"
#include "platform/api/replay_shelf.h"
#include "platform/api/screen_device.h"
#include "platform/api/settings_storage.h"
#include "platform/api/sound_device.h"

namespace quillox {

struct Platform {
  Clock& clock;
  ScreenDevice& screen;
  Fonts& fonts;
  SoundDevice& sound;
  InputDevice& input;
  Desktop& desktop;
  SettingsStorage& storage;
  LevelShelf& shelf;
  ReplayShelf& replays;
};

}  // namespace quillox
