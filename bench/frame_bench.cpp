// SPDX-License-Identifier: GPL-3.0-or-later
// What one frame of play costs, beside the least any frame must cost: clearing the 320 × 200
// picture and converting it once through the palette to true colour, as presenting does.
//
//   build/bench/quillox_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "app/game.h"
#include "platform/common/built_in_font_list.h"
#include "platform/common/palette_conversion.h"
#include "platform/headless/headless_desktop.h"
#include "platform/headless/memory_settings_storage.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/silent_sound_device.h"
#include "platform/headless/virtual_clock.h"

namespace quillox {
namespace {

ColorTable GreyRamp() {
  ColorTable table{};
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<uint8_t>(i);
    table[i] = {v, v, v, 0};
  }
  return table;
}

void BM_FloorClearAndConvert(benchmark::State& state) {
  ScreenPixels pixels{};
  const ColorTable palette = GreyRamp();
  std::vector<uint32_t> argb(kScreenWidth * kScreenHeight);
  for (auto _ : state) {
    pixels.fill(0);
    benchmark::DoNotOptimize(pixels.data());
    ConvertThroughPalette(pixels, palette, argb.data());
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorClearAndConvert);

// A screen that does what the window's does with a picture, short of showing it. A palette
// change waits for the next vertical blank of the simulated clock, as the fades expect.
class ConvertingScreen : public ScreenDevice {
 public:
  explicit ConvertingScreen(VirtualClock& clock) : clock_(clock) {}
  bool Open(bool, std::string&) override { return true; }
  void Close() override {}
  SurfaceState Poll() override { return SurfaceState::kReady; }
  void Present(const ScreenPixels& pixels, const ColorTable& palette) override {
    ConvertThroughPalette(pixels, palette, argb_.data());
    benchmark::DoNotOptimize(argb_.data());
  }
  void LoadPalette(const ColorTable&, bool waitVBlank) override {
    if (waitVBlank) clock_.AdvanceToNextVBlank();
  }

 private:
  VirtualClock& clock_;
  std::vector<uint32_t> argb_ = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
};

// A level of 98 bricks with the ball served and riding on the paddle: every brick and the ball
// run their whole collision scan each frame, and nothing breaks, so every frame costs the same.
void BM_WholeFrameOfPlay(benchmark::State& state) {
  VirtualClock clock;
  ConvertingScreen screen(clock);
  BuiltInFontList fonts;
  SilentSoundDevice sound(false);
  ScriptedInput input;
  HeadlessDesktop desktop;
  MemorySettingsStorage storage;
  Platform platform{clock, screen, fonts, sound, input, desktop, storage};
  Game game(platform);
  game.Start("-nofullscreen");
  game.OnActivated();  // a program in the background runs no frames
  game.world.hidden.startLevel = 20;
  game.OnKeyUp(kKeySpace);  // the logo ends on the next frame
  for (int i = 0; i < 3; ++i) {
    clock.Advance(16);
    game.Idle();
  }
  game.OnKeyDown(kKeyEnter);  // "NOVÁ HRA"
  for (int i = 0; i < 1000 && game.world.counters.ballsInPlay == 0; ++i) {
    clock.Advance(16);
    game.Idle();
  }
  if (game.world.counters.ballsInPlay == 0 || game.world.counters.bricksLeft != 98) {
    state.SkipWithError("no ball was served on the 98-brick level");
    return;
  }
  for (auto _ : state) {
    clock.Advance(16);
    game.Idle();
  }
  state.counters["sprites"] = static_cast<double>(game.world.sprites.Sprites().size());
}
BENCHMARK(BM_WholeFrameOfPlay);

}  // namespace
}  // namespace quillox

BENCHMARK_MAIN();
