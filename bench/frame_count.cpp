// SPDX-License-Identifier: GPL-3.0-or-later
// Runs exactly FRAMES frames of play, of the still main menu or of the floor (clearing and
// converting the picture), for bench/frame_instructions.sh to count their instructions under
// callgrind: only what RunCountedFrames runs is counted, not the start-up before it.
//
//   quillox_frame_count play|menu|floor FRAMES
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Beside this file, not from the tree root: frame_instructions.sh builds it against older trees.
#include "bench_game.h"

namespace quillox::bench {
namespace {

template <class Frames>
[[gnu::noinline]] void RunCountedFrames(Frames& frames, long count) {
  for (long i = 0; i < count; ++i)
    frames.Frame();
}

template <class Frames>
int Run(Frames& frames, long count) {
  RunCountedFrames(frames, count);
  // Printed, so that the work cannot be left out as unused.
  std::printf("last pixel %08x\n", static_cast<unsigned>(frames.LastPixel()));
  return 0;
}

}  // namespace
}  // namespace quillox::bench

int main(int argc, char** argv) {
  using namespace quillox::bench;
  const std::string_view what = argc == 3 ? argv[1] : "";
  const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
  if (count <= 0 || (what != "play" && what != "menu" && what != "floor")) {
    std::fprintf(stderr, "usage: %s play|menu|floor FRAMES\n", argv[0]);
    return 2;
  }
  if (what == "floor") {
    FloorFrame floor;
    return Run(floor, count);
  }
  // The window converts a picture only when it changed; play changes every one.
  BenchGame game(what == "play" ? ConvertingScreen::Repeats::kConvert
                                : ConvertingScreen::Repeats::kSkip);
  if (!(what == "play" ? game.ToPlay() : game.ToStillMenu())) {
    std::fprintf(stderr, "%s: the game did not reach the %s\n", argv[0],
                 what == "play" ? "served ball on the 98-brick level" : "still main menu");
    return 1;
  }
  return Run(game, count);
}
