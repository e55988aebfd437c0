// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole simulated machine around the game: virtual clock, a screen that keeps what it was
// shown, silent sound, scripted input and a desktop of chosen resolution.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "frontends/common/built_in_font_list.h"
#include "frontends/common/file_replay_shelf.h"
#include "frontends/common/memory_level_shelf.h"
#include "frontends/common/memory_replay_shelf.h"
#include "frontends/headless/headless_desktop.h"
#include "frontends/headless/headless_screen.h"
#include "frontends/headless/scripted_input.h"
#include "frontends/headless/silent_sound_device.h"
#include "frontends/headless/virtual_clock.h"

namespace quillox {

// What the machine looks like before the program starts.
struct MachineSetup {
  std::vector<std::string> arguments;                  // the program's command-line arguments
  std::optional<PictureAspect> aspect = std::nullopt;  // quillox --aspect
  int dpi = 96;
  bool courierInstalled = true;  // false: the start-up font check refuses
  bool soundDevice = true;
  bool joystick = true;
  LanguageWishes languages{};  // the desktop's variables and --language; none: Czech
  // A folder the game keeps its replays in, as files; none: in memory (`replays` below).
  std::optional<std::filesystem::path> replaysFolder = std::nullopt;
};

class HeadlessMachine {
 public:
  // `storage` keeps the settings file.
  HeadlessMachine(const MachineSetup& setup, SettingsStorage& storage);

  // The program entry: the game is made and started, then becomes the active program.
  void Start();
  // One timer event, `ms` milliseconds after the previous one.
  void Frame(uint32_t ms);
  // The program gains or loses activation.
  void Activate(bool active);
  // The game pad's key events due now, as the window's loop sends them before each frame.
  void SendPadKeys();
  // The game pad is pulled out: what it held comes up, then the game hears it is gone.
  void UnplugPad();

  // The game running on the machine.
  Game& Program() { return *game_; }
  // Whether the game has muted the sound device.
  bool SoundMuted() const { return sound_.muted; }
  // The music's and the effects' volumes the game last gave the sound device.
  float MusicVolume() const { return sound_.musicVolume; }
  float EffectsVolume() const { return sound_.effectsVolume; }
  // Every Play and Stop of a wave since the record was last emptied, at most the last
  // kMostRecordedSounds of them.
  static constexpr std::size_t kMostRecordedSounds = 1 << 16;
  struct SoundEvent {
    std::string wave;
    WaveAction action;
  };
  std::vector<SoundEvent> sounds;

  VirtualClock clock;
  HeadlessScreen screen{clock};
  ScriptedInput input;
  HeadlessDesktop desktop;
  MemoryLevelShelf shelf;     // the level packs the game finds
  MemoryReplayShelf replays;  // the replays the game keeps, unless the setup names a folder
  // Where the game keeps its replays: `replays`, or the setup's folder.
  ReplayShelf& ReplaysKept() {
    if (replaysOnDisk_) return *replaysOnDisk_;
    return replays;
  }

 private:
  MachineSetup setup_;
  std::optional<FileReplayShelf> replaysOnDisk_;
  BuiltInFonts fonts_;
  SilentSoundDevice sound_;
  Platform platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace quillox
