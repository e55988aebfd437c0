// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "wave_format.h"

// One of the waves the game loads by name, how it is stored and how loud it
// ends up. The frame counts give the lengths the game's timing was made for.
struct WaveRecipe {
  const char* name;
  WaveFormat format;
  std::size_t frames;
  bool looped;
  double peak_dbfs;
  std::vector<double> (*render)(int sample_rate, std::size_t frames);
};

const std::vector<WaveRecipe>& wave_recipes();
