// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// How a wave is stored: the game plays each one at its own rate and width.
struct WaveFormat {
  int channels = 1;
  int sample_rate = 44100;
  int bits = 8;  // 8 (unsigned, silence at 128) or 16 (signed)
};

// A sound before it is stored: interleaved frames, full scale is -1..+1.
struct Sound {
  WaveFormat format;
  std::vector<double> samples;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(format.channels); }
};
