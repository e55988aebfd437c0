// SPDX-License-Identifier: GPL-3.0-or-later
// What one frame of play costs, beside the least any frame must cost: clearing the 320 × 200
// picture and converting it once through the palette to true colour, as presenting does; and what
// a frame of the main menu costs while nothing on it moves.
//
//   build/bench/quillox_bench
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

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
