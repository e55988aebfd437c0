// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// White noise from a xorshift generator. Every sound seeds its own, so the
// waves come out the same on every run and every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

  // Uniform in [-1, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};
