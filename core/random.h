// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one random generator: a 32-bit linear congruential sequence, seeded from the
// platform clock, so a simulator run on its virtual clock draws the same numbers every time.
#include <cstdint>

namespace quillox {

class Random {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  // Where the sequence stands: a replay starts its game's generator from the same place.
  uint32_t State() const { return state_; }
  // A uniformly distributed integer from 0 to range - 1.
  uint32_t Next(uint32_t range) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<uint32_t>((uint64_t{state_} * range) >> 32);
  }

 private:
  uint32_t state_ = 0;
};

}  // namespace quillox
