// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started game on a simulated machine, with its settings file in memory, for tests of the rules
// that go through the real routines.
#include <memory>

#include "frontends/headless/headless_machine.h"
#include "frontends/headless/memory_settings_storage.h"

namespace quillox::test {

class GameFixture {
 public:
  explicit GameFixture(const MachineSetup& setup = {.arguments = {"-nofullscreen"}});

  Game& game() { return machine_->Program(); }
  World& world() { return machine_->Program().world; }
  HeadlessMachine& machine() { return *machine_; }
  MemorySettingsStorage& settingsFile() { return storage_; }
  // Ends the logo with Space and lets it close: the main menu is up.
  void SkipLogo();
  // Timer events `ms` apart.
  void Frames(uint32_t ms, int count = 1);
  // The bricks on the field, not yet broken.
  int BricksOnField() const;

 private:
  MemorySettingsStorage storage_;
  std::unique_ptr<HeadlessMachine> machine_;
};

}  // namespace quillox::test
