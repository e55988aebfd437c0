// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "sounds.h"

namespace {

// A resonance of the struck brick: a damped sine.
struct Mode {
  double frequency;
  double amplitude;
  double time_constant;
};

// Wood rings at partials that are not whole multiples of each other, which is
// what makes a knock rather than a note. The low mode is the hollow body that
// keeps sounding after the knock; the high ones die almost at once.
constexpr Mode kModes[] = {
    {186, 0.45, 0.160},  {520, 1.00, 0.070},  {1390, 0.40, 0.030},
    {2430, 0.20, 0.016}, {3710, 0.08, 0.008},
};

// A struck body sounds a shade sharp for its first few milliseconds.
constexpr double kStrikeBend = 0.03;
constexpr double kStrikeBendTime = 0.006;
constexpr double kAttack = 0.0006;

// The tap of the ball itself: a few milliseconds of coloured noise.
constexpr double kTapCentre = 2200;
constexpr double kTapLevel = 0.5;
constexpr double kTapTime = 0.003;
constexpr std::uint32_t kTapSeed = 0x6b6e6f63;

}  // namespace

std::vector<double> render_brick_knock(int sample_rate, std::size_t frames) {
  std::vector<double> out(frames);
  for (const Mode& mode : kModes) {
    double cycle = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / sample_rate;
      out[i] += mode.amplitude * strike(t, kAttack, mode.time_constant) *
                std::sin(2 * std::numbers::pi * cycle);
      const double bend = 1 + kStrikeBend * std::exp(-t / kStrikeBendTime);
      cycle += mode.frequency * bend / sample_rate;
    }
  }

  Noise noise(kTapSeed);
  Biquad colour = Biquad::band_pass(sample_rate, kTapCentre, 1.2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    out[i] += kTapLevel * strike(t, kAttack, kTapTime) * colour.process(noise.next());
  }
  return out;
}
