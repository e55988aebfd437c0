#pragma once
// A started game on a simulated machine, with its own empty settings folder, for tests of the
// rules that go through the real routines.
#include <memory>

#include "platform/headless/headless_machine.h"
#include "tests/support/fake_fonts.h"
#include "tests/support/temp_dir.h"

namespace quillox::test {

class GameFixture {
 public:
  explicit GameFixture(MachineSetup setup = {.firstArgument = "-nofullscreen"});

  MainForm& form() { return machine_->Form(); }
  HeadlessMachine& machine() { return *machine_; }
  // Ends the logo with Space and lets it close: the main menu is up.
  void SkipLogo();
  // Timer events `ms` apart.
  void Frames(uint32_t ms, int count = 1);
  // The bricks on the field, not yet broken.
  int BricksOnField() const;

 private:
  TempDir config_;
  FakeFonts fonts_;
  std::unique_ptr<HeadlessMachine> machine_;
};

}  // namespace quillox::test
