// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "oscillators.h"
#include "pitch.h"
#include "sounds.h"

namespace {

// The paddle flings the ball back up, so this one bends upwards, the opposite
// of the wall's bonk, and wobbles like a spring coming to rest.
constexpr double kStartNote = 64;  // E4
constexpr double kBendSemitones = 9;
constexpr double kBendTime = 0.014;
constexpr double kWobbleRate = 20;
constexpr double kWobbleDepth = 0.07;
constexpr double kWobbleTime = 0.08;

constexpr double kAttack = 0.0015;
constexpr double kDecayTime = 0.045;
// A square with its edges rounded off: a chip blip that does not bite.
constexpr double kSoftening = 2600;

}  // namespace

std::vector<double> render_paddle_blip(int sample_rate, std::size_t frames) {
  std::vector<double> out(frames);
  Phase phase(sample_rate);
  Biquad soften = Biquad::low_pass(sample_rate, kSoftening, 0.7);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double bent = kStartNote + kBendSemitones * (1 - std::exp(-t / kBendTime));
    const double wobble = 1 + kWobbleDepth * std::exp(-t / kWobbleTime) *
                                  std::sin(2 * std::numbers::pi * kWobbleRate * t);
    const double cycle = phase.tick(note_frequency(bent) * wobble);
    out[i] = strike(t, kAttack, kDecayTime) * soften.process(pulse_wave(cycle, 0.5, phase.step()));
  }
  return out;
}
