// Any text as the level text, any start level, a game or a demo: levels are loaded one after
// another until the game ends. Loading must never crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/headless/headless_machine.h"
#include "playfield/kostka.h"
#include "playfield/level_loader.h"
#include "playfield/new_game.h"
#include "tests/support/fake_fonts.h"

namespace {

quillox::MainForm& Form() {
  static quillox::test::FakeFonts fonts;
  static quillox::HeadlessMachine* machine = [] {
    setenv("XDG_CONFIG_HOME", "/tmp/quillox-fuzz-config", 1);
    auto* m = new quillox::HeadlessMachine({.firstArgument = "-nofullscreen"}, fonts);
    m->Start();
    return m;
  }();
  return machine->Form();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillox;
  if (size == 0) return 0;
  MainForm& form = Form();
  form.DirectSprite.Clear();
  form.LevelData = LevelText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  form.hidden.StartLevel = data[0] & 0x7F;
  form.flags = ModeFlags{};
  form.flags.DemoMode = (data[0] & 0x80) != 0;
  NewGame(form);
  // Every level must come to an end of its own, or end the game; a text has at most as many
  // levels as lines.
  for (std::size_t loads = 0; loads <= form.LevelData.LineCount() + 1; ++loads) {
    if (form.flags.GameOver || form.flags.MenuActive) return 0;
    for (const auto& sprite : form.DirectSprite.Sprites()) {
      if (dynamic_cast<Kostka*>(sprite.get()) != nullptr) sprite->Kill();
    }
    form.DirectSprite.RemoveKilled();
    LoadLevel(form, 0);
  }
  std::abort();  // the loader went on past the end of its text
}
