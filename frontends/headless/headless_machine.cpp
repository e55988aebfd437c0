// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/headless_machine.h"

namespace quillox {

// Joins the simulated devices into one Platform, runs a Game on it and drives that game by virtual
// time and scripted events. Start makes the game, so it must come before the calls that pass time,
// keys or activation on to it. The platform is initialised after replaysOnDisk_, which ReplaysKept
// reads to choose between the folder and memory.
HeadlessMachine::HeadlessMachine(const MachineSetup& setup, SettingsStorage& storage)
    : setup_(setup),
      replaysOnDisk_(setup.replaysFolder ? std::make_optional<FileReplayShelf>(setup.replaysFolder)
                                         : std::nullopt),
      fonts_(setup.courierInstalled),
      sound_(setup.soundDevice),
      platform_{clock, screen, fonts_, sound_, input, desktop, storage, shelf, ReplaysKept()} {
  desktop.dpi = setup.dpi;
  desktop.languages = setup.languages;
  input.joystick.attached = setup.joystick;
}

void HeadlessMachine::Start() {
  game_ = std::make_unique<Game>(platform_);
  // Set before the game's own Start, so that waves played during start-up are recorded too.
  game_->world.shell.sounds.Waves().onAction = [this](const WaveItem& item, WaveAction action) {
    // A script that never dumps must not gather sounds without end: when the record is full its
    // older half goes.
    if (sounds.size() >= kMostRecordedSounds) {
      // At 65536 events the oldest 32768 go.
      sounds.erase(sounds.begin(), sounds.begin() + kMostRecordedSounds / 2);
    }
    sounds.push_back({item.name, action});
  };
  game_->Start(setup_.arguments.empty() ? "" : setup_.arguments.front(), setup_.aspect);
  if (!game_->Ended()) game_->OnActivated();
}

void HeadlessMachine::Frame(uint32_t ms) {
  // Time moves first, so that pad keys are sent for the new tick and reach the game before its
  // idle step.
  clock.Advance(ms);
  SendPadKeys();
  game_->Idle();
}

void HeadlessMachine::SendPadKeys() {
  input.SendPadKeys(clock.Ticks(), [this](uint16_t key, bool down) {
    if (down) {
      game_->OnKeyDown(key, 0);
    } else {
      game_->OnKeyUp(key, 0);
    }
  });
}

void HeadlessMachine::UnplugPad() {
  if (!input.pad) return;
  input.pad.reset();
  SendPadKeys();
  game_->OnPadRemoved();
}

void HeadlessMachine::Activate(bool active) {
  // Input and screen change before the game is told, so its handlers already meet the new state.
  input.active = active;
  screen.SetActive(active);
  if (active) {
    game_->OnActivated();
  } else {
    game_->OnDeactivated();
  }
}

}  // namespace quillox
