// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "wave_format.h"

// What a stored wave must be, as the game and its players will hear it.
struct WaveDemands {
  WaveFormat format;
  std::size_t frames;
  bool looped;
};

// Everything wrong with a wave as read back from its file: wrong shape, a peak
// at or above -1 dBFS, an offset from centre, a one-shot that does not begin
// and end on silence, or a loop whose join steps further than most of the
// steps inside it. Empty when the wave is fit to ship.
std::vector<std::string> find_wave_faults(const Sound& stored, const WaveDemands& demands);

// The step from a loop's last frame back to its first, and the step that 95
// in 100 of its inner steps stay within; the largest over the channels.
struct LoopJoin {
  double seam;
  double usual_step;
};
LoopJoin measure_loop_join(const Sound& stored);
