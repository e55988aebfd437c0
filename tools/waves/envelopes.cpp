// SPDX-License-Identifier: GPL-3.0-or-later
#include "envelopes.h"

#include <cmath>
#include <numbers>

// Shapes gains from one half-cosine ramp: fall mirrors it, strike multiplies it by an exponential
// decay, and a held note uses it for both attack and release.
double rise(double t, double length) {
  if (t <= 0) return 0;
  if (t >= length) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

double fall(double t, double length) {
  return 1 - rise(t, length);
}

double strike(double t, double attack, double time_constant) {
  return rise(t, attack) * std::exp(-t / time_constant);
}

double NoteShape::level(double t, double held) const {
  const auto holding = [&](double at) {
    return rise(at, attack) * (sustain + (1 - sustain) * std::exp(-at / decay));
  };
  if (t < held) return holding(t);
  // Starts from the level reached at `held`, so even a note let go mid-attack doesn't jump.
  return holding(held) * fall(t - held, release);
}
