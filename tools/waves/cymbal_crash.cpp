// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "sounds.h"

namespace {

// Square waves at unrelated pitches beat against each other into a metallic
// clang; only their high sheen is kept, over a wash of bright noise.
constexpr std::array kClangPitches = {513.0, 761.0, 924.0, 1307.0, 1350.0, 2000.0};
constexpr double kSheenCentre = 7500;
constexpr double kSheenFloor = 4000;
constexpr double kClangLevel = 0.5;
constexpr double kWashFloor = 3000;
constexpr double kWashLevel = 0.8;
constexpr std::uint32_t kWashSeed = 0x63696e6c;

// The crash flares and drops back quickly, then the ring dies away through the
// rest of its short length.
constexpr double kAttack = 0.0008;
constexpr double kFlareTime = 0.018;
constexpr double kFlareShare = 0.55;
constexpr double kRingTime = 0.095;

}  // namespace

std::vector<double> render_cymbal_crash(int sample_rate, std::size_t frames) {
  std::vector<double> out(frames);
  std::vector<Phase> clang(kClangPitches.size(), Phase(sample_rate));
  Biquad sheen = Biquad::band_pass(sample_rate, kSheenCentre, 0.8);
  Biquad sheen_floor = Biquad::high_pass(sample_rate, kSheenFloor, 0.7);
  Biquad wash_floor = Biquad::high_pass(sample_rate, kWashFloor, 0.7);
  Noise noise(kWashSeed);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double squares = 0;
    for (std::size_t k = 0; k < clang.size(); ++k) {
      const double cycle = clang[k].tick(kClangPitches[k]);
      squares += pulse_wave(cycle, 0.5, clang[k].step());
    }
    const double metal = sheen_floor.process(sheen.process(squares));
    const double wash = wash_floor.process(noise.next());
    const double level = kFlareShare * strike(t, kAttack, kFlareTime) +
                         (1 - kFlareShare) * strike(t, kAttack, kRingTime);
    out[i] = level * (kClangLevel * metal + kWashLevel * wash);
  }
  return out;
}
