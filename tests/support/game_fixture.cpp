// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/game_fixture.h"

#include "platform/api/keys.h"
#include "sprites/sprite_role.h"

namespace quillox::test {

GameFixture::GameFixture(const MachineSetup& setup) {
  // The storage is declared before the machine in the class, so it is ready here and is destroyed
  // after it.
  machine_ = std::make_unique<HeadlessMachine>(setup, storage_);
  machine_->Start();
}

void GameFixture::SkipLogo() {
  // A key release alone is enough to end the logo.
  machine_->Program().OnKeyUp(kKeySpace, PhysicalKeyOnUsKeyboard(kKeySpace));
  Frames(16, 2);
}

void GameFixture::Frames(uint32_t ms, int count) {
  for (int i = 0; i < count; ++i)
    machine_->Frame(ms);
}

int GameFixture::BricksOnField() const {
  int count = 0;
  for (const auto& sprite : machine_->Program().world.play.sprites.Sprites()) {
    // Killed sprites stay in the list until they are removed, so they are left out here.
    count += sprite->Role() == SpriteRole::kBrick && !sprite->Killed();
  }
  return count;
}

}  // namespace quillox::test
