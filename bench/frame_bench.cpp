// SPDX-License-Identifier: GPL-3.0-or-later
// What one frame of play costs, beside the least any frame must cost: clearing the 320 × 200
// picture and converting it once through the palette to true colour, as presenting does; the same
// frame unrecorded, and what a minute of play adds to its replay; and what a frame of the main
// menu costs while nothing on it moves.
//
//   build/bench/quillox_bench
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "playfield/new_game.h"

namespace quillox::bench {
namespace {

void BM_FloorClearAndConvert(benchmark::State& state) {
  FloorFrame floor;
  for (auto _ : state) {
    floor.Frame();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(floor.LastPixel());
}
BENCHMARK(BM_FloorClearAndConvert);

void BM_WholeFrameOfPlay(benchmark::State& state) {
  BenchGame game;
  if (!game.ToPlay()) {
    state.SkipWithError("no ball was served on the 98-brick level");
    return;
  }
  for (auto _ : state)
    game.Frame();
  benchmark::DoNotOptimize(game.LastPixel());
  state.counters["sprites"] = static_cast<double>(game.game().world.play.sprites.Sprites().size());
}
BENCHMARK(BM_WholeFrameOfPlay);

// The same frames of the same game, unrecorded: started by the play field's own routine, as no
// player can, so that nothing keeps its frames. Beside the figure above it gives what recording
// costs a frame. The bytes a minute of this sweeping play adds to the replay are a counter there.
void BM_WholeFrameOfPlayUnrecorded(benchmark::State& state) {
  BenchGame game;
  if (!game.ToPlay([](Game& started) {
        started.world.play.levels = LevelText();
        NewGame(started.world.play);
      })) {
    state.SkipWithError("no ball was served on the 98-brick level");
    return;
  }
  for (auto _ : state)
    game.Frame();
  benchmark::DoNotOptimize(game.LastPixel());
}
BENCHMARK(BM_WholeFrameOfPlayUnrecorded);

// A minute of the sweeping play above (3,750 frames of 16 ms), recorded: the bytes its replay
// takes, written as the player leaves the game.
void BM_ReplayBytesOfAMinute(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    BenchGame game;
    if (!game.ToPlay()) {
      state.SkipWithError("no ball was served on the 98-brick level");
      return;
    }
    for (int frame = 0; frame < 3750; ++frame)
      game.Frame();
    game.game().OnKeyDown(kKeyEsc, PhysicalKeyOnUsKeyboard(kKeyEsc));
    bytes = game.Replays().replays.empty() ? 0 : game.Replays().replays.begin()->second.size();
  }
  state.counters["bytes_per_minute"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReplayBytesOfAMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

// The screen skips a picture it already shows, as the window does.
void BM_StillMenuFrame(benchmark::State& state) {
  BenchGame game(ConvertingScreen::Repeats::kSkip);
  if (!game.ToStillMenu()) {
    state.SkipWithError("the main menu is not up");
    return;
  }
  const int conversionsBefore = game.screen().Conversions();
  for (auto _ : state)
    game.Frame();
  if (game.screen().Conversions() != conversionsBefore) state.SkipWithError("the menu moved");
}
BENCHMARK(BM_StillMenuFrame);

}  // namespace
}  // namespace quillox::bench

BENCHMARK_MAIN();
