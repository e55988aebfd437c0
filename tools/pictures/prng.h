// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A small xorshift generator for texture noise. Each picture seeds its own
// with a fixed number, so the noise is the same on every run.
class Prng {
 public:
  explicit constexpr Prng(std::uint32_t seed) : state_(seed) {}

  constexpr std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // A number in 0..bound-1.
  constexpr int below(int bound) {
    return static_cast<int>(next() % static_cast<std::uint32_t>(bound));
  }

 private:
  std::uint32_t state_;
};
