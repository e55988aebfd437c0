// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "sounds.h"

namespace {

// The ball squashes against the wall: the pitch starts high and falls fast to
// a low, round tone, with a few harmonics that fade sooner than it does.
constexpr double kSettledPitch = 210;
constexpr double kPitchDrop = 260;
constexpr double kDropTime = 0.011;
constexpr double kAttack = 0.001;
constexpr double kBodyTime = 0.070;

struct Harmonic {
  int multiple;
  double amplitude;
  double time_constant;
};
constexpr Harmonic kHarmonics[] = {{1, 1.00, kBodyTime}, {2, 0.30, 0.035}, {3, 0.10, 0.020}};

// The thud of contact under the tone.
constexpr double kThudLevel = 0.35;
constexpr double kThudTime = 0.004;
constexpr double kThudCutoff = 1800;
constexpr std::uint32_t kThudSeed = 0x626f6e6b;

}  // namespace

std::vector<double> render_wall_bonk(int sample_rate, std::size_t frames) {
  std::vector<double> out(frames);
  Phase phase(sample_rate);
  Noise noise(kThudSeed);
  Biquad muffle = Biquad::low_pass(sample_rate, kThudCutoff, 0.7);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double cycle = phase.tick(kSettledPitch + kPitchDrop * std::exp(-t / kDropTime));
    for (const Harmonic& harmonic : kHarmonics) {
      out[i] += harmonic.amplitude * strike(t, kAttack, harmonic.time_constant) *
                sine_wave(cycle * harmonic.multiple);
    }
    out[i] += kThudLevel * strike(t, kAttack, kThudTime) * muffle.process(noise.next());
  }
  return out;
}
