#include "tests/support/game_fixture.h"

#include <stdlib.h>

#include "app/virtual_keys.h"
#include "playfield/kostka.h"

namespace quillox::test {

GameFixture::GameFixture(MachineSetup setup) {
  setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
  machine_ = std::make_unique<HeadlessMachine>(setup, fonts_);
  machine_->Start();
}

void GameFixture::SkipLogo() {
  machine_->Form().FormKeyUp(kKeySpace);
  Frames(16, 2);
}

void GameFixture::Frames(uint32_t ms, int count) {
  for (int i = 0; i < count; ++i)
    machine_->Frame(ms);
}

int GameFixture::BricksOnField() const {
  int count = 0;
  for (const auto& sprite : machine_->Form().DirectSprite.Sprites()) {
    count += dynamic_cast<const Kostka*>(sprite.get()) != nullptr && !sprite->Killed();
  }
  return count;
}

}  // namespace quillox::test
