// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the level text, any start level, a game or a demo: levels are loaded one after
// another until the game ends. Loading must never crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frontends/headless/headless_machine.h"
#include "frontends/headless/memory_settings_storage.h"
#include "playfield/level_loader.h"
#include "playfield/new_game.h"
#include "sprites/sprite_role.h"

namespace {

quillox::Game& Program() {
  static quillox::MemorySettingsStorage storage;
  static quillox::HeadlessMachine* machine = [] {
    auto* m = new quillox::HeadlessMachine({.arguments = {"-nofullscreen"}}, storage);
    m->Start();
    return m;
  }();
  return machine->Program();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillox;
  if (size == 0) return 0;
  World& world = Program().world;
  world.play.sprites.Clear();
  world.play.levels =
      LevelText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  world.shell.hidden.startLevel = data[0] & 0x7F;
  world.flags = ModeFlags{};
  world.flags.demoMode = (data[0] & 0x80) != 0;
  NewGame(world.play);
  // Every level must come to an end of its own, or end the game; a text has at most as many
  // levels as lines.
  for (std::size_t loads = 0; loads <= world.play.levels.LineCount() + 1; ++loads) {
    if (world.flags.gameOver || world.flags.menuActive) return 0;
    for (const auto& sprite : world.play.sprites.Sprites()) {
      if (sprite->Role() == SpriteRole::kBrick) sprite->Kill();
    }
    world.play.sprites.RemoveKilled();
    LoadLevel(world.play, 0);
  }
  std::abort();  // the loader went on past the end of its text
}
