// SPDX-License-Identifier: GPL-3.0-or-later
// The demo played on the simulated machine for a long stretch of virtual time, started again
// from the menu whenever it ends. Prints the live heap (and the resident size) every virtual
// hour: run in the sanitized build, a crash, a leak or a heap that keeps growing shows here.
//
//   quillox_soak [HOURS]   (default 24)
#include <sanitizer/allocator_interface.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frontends/headless/headless_machine.h"
#include "frontends/headless/memory_settings_storage.h"
#include "platform/api/keys.h"

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

long LiveHeapKilobytes() {
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillox;
  const double hours = argc > 1 ? std::atof(argv[1]) : 24;
  const uint64_t end = static_cast<uint64_t>(hours * 3600 * 1000);

  MemorySettingsStorage storage;
  HeadlessMachine machine({.arguments = {"-nofullscreen"}}, storage);
  machine.Start();
  Game& game = machine.Program();
  game.OnKeyUp(kKeySpace, PhysicalKeyOnUsKeyboard(kKeySpace));  // past the logo

  uint64_t virtualMs = 0;  // the 32-bit tick count wraps after 49 days; this does not
  uint64_t nextReport = 0;
  int demos = 0;
  uint64_t frames = 0;
  int highestLevel = 0;
  std::printf("%6s %8s %10s %6s %12s %12s\n", "hour", "demos", "frames", "level", "heap KiB",
              "resident KiB");
  while (virtualMs <= end) {
    if (game.world.flags.menuActive) {
      // Down to "DEMO" and Enter; the menu comes back with its cursor on the first line.
      for (int i = 0; i < 4; ++i)
        game.OnKeyDown(kKeyDown, PhysicalKeyOnUsKeyboard(kKeyDown));
      const uint32_t before = machine.clock.Ticks();
      game.OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
      virtualMs += machine.clock.Ticks() - before;
      ++demos;
    }
    const uint32_t before = machine.clock.Ticks();
    machine.Frame(16);
    virtualMs += machine.clock.Ticks() - before;
    ++frames;
    if (game.world.play.counters.levelNumber > highestLevel)
      highestLevel = game.world.play.counters.levelNumber;
    machine.sounds.clear();
    if (virtualMs >= nextReport) {
      std::printf("%6.1f %8d %10llu %6d %12ld %12ld\n", virtualMs / 3600000.0, demos,
                  static_cast<unsigned long long>(frames), game.world.play.counters.levelNumber,
                  LiveHeapKilobytes(), ResidentKilobytes());
      std::fflush(stdout);
      nextReport += 3600 * 1000;
    }
    if (game.Ended()) {
      std::fprintf(stderr, "the game ended\n");
      return 1;
    }
  }
  std::printf("%d demos, %llu frames, highest level %d\n", demos,
              static_cast<unsigned long long>(frames), highestLevel);
  return 0;
}
