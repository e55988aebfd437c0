// SPDX-License-Identifier: GPL-3.0-or-later
#include "oscillators.h"

#include <cmath>
#include <numbers>

namespace {

// Turns a position within a cycle into samples of several wave shapes. Phase::tick hands out the
// position and keeps the step it moved by; pulse_wave needs that step to smooth its edges, so
// step() is read after tick(). The shapes themselves hold no state.
constexpr double kTwoPi = 2 * std::numbers::pi;

// The polynomial correction for a unit step at cycle 0 (Välimäki's PolyBLEP).
double step_correction(double cycle, double step) {
  if (cycle < step) {
    const double t = cycle / step;
    return t + t - t * t - 1;
  }
  if (cycle > 1 - step) {
    const double t = (cycle - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

double Phase::tick(double frequency) {
  const double now = cycle_;
  step_ = frequency / sample_rate_;
  cycle_ += step_;
  cycle_ -= std::floor(cycle_);
  return now;
}

double sine_wave(double cycle) {
  return std::sin(kTwoPi * cycle);
}

double triangle_wave(double cycle) {
  // The quarter shift starts the wave on its rising zero crossing: cycle 0 gives 1 - 4 * 0.25 = 0.
  const double shifted = cycle + 0.25;
  return 1 - 4 * std::abs(shifted - std::floor(shifted) - 0.5);
}

double pulse_wave(double cycle, double duty, double step) {
  double value = cycle < duty ? 1 : -1;
  value += step_correction(cycle, step);
  const double falling = cycle + 1 - duty;
  // Moves the falling edge to cycle 0 for the same correction: at duty 0.25, cycle 0.25 gives 1,
  // which wraps to 0.
  value -= step_correction(falling - std::floor(falling), step);
  return value - (2 * duty - 1);
}

double brassy_wave(double cycle, double frequency, double highest_frequency, double brightness) {
  double value = 0;
  double weight = 1;
  for (int harmonic = 1; harmonic * frequency < highest_frequency; ++harmonic) {
    value += weight / harmonic * std::sin(kTwoPi * harmonic * cycle);
    weight *= brightness;
  }
  return value;
}
