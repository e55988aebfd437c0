// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "envelopes.h"
#include "filters.h"

namespace {

// Below anything the sounds hold, yet fast enough to settle within a knock.
constexpr double kDcCorner = 15.0;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.02;

// Samples are interleaved, so each channel is walked in strides with a blocker of its own; a
// shared one would mix the channels' histories.
void remove_drift(Sound& sound) {
  const std::size_t channels = static_cast<std::size_t>(sound.format.channels);
  for (std::size_t channel = 0; channel < channels; ++channel) {
    DcBlocker blocker(sound.format.sample_rate, kDcCorner);
    for (std::size_t i = channel; i < sound.samples.size(); i += channels) {
      sound.samples[i] = blocker.process(sound.samples[i]);
    }
  }
}

// Subtracts one constant per channel, which leaves each step between samples as it was, including
// the one from the last frame back to the first.
void remove_mean(Sound& sound) {
  const std::size_t channels = static_cast<std::size_t>(sound.format.channels);
  for (std::size_t channel = 0; channel < channels; ++channel) {
    double sum = 0;
    for (std::size_t i = channel; i < sound.samples.size(); i += channels)
      sum += sound.samples[i];
    const double mean = sum / static_cast<double>(sound.frames());
    for (std::size_t i = channel; i < sound.samples.size(); i += channels)
      sound.samples[i] -= mean;
  }
}

void fade_edges(Sound& sound) {
  const double rate = sound.format.sample_rate;
  const std::size_t channels = static_cast<std::size_t>(sound.format.channels);
  const std::size_t frames = sound.frames();
  for (std::size_t frame = 0; frame < frames; ++frame) {
    // Counted so the first and the last frame land exactly on zero.
    const double from_start = static_cast<double>(frame) / rate;
    const double to_end = static_cast<double>(frames - 1 - frame) / rate;
    // Multiplying the two ramps also covers sounds so short that the fades overlap.
    const double gain = rise(from_start, kFadeInSeconds) * rise(to_end, kFadeOutSeconds);
    for (std::size_t channel = 0; channel < channels; ++channel) {
      sound.samples[frame * channels + channel] *= gain;
    }
  }
}

// One gain serves all channels, which keeps the stereo balance. For a target of -6 dBFS and a peak
// of 0.25, the target is about 0.501 and the gain about 2.0.
void level_peak(Sound& sound, double peak_dbfs) {
  double peak = 0;
  for (const double sample : sound.samples)
    peak = std::max(peak, std::abs(sample));
  // Silence stays silence, and the division below never meets a zero peak.
  if (peak == 0) return;
  const double gain = std::pow(10.0, peak_dbfs / 20) / peak;
  for (double& sample : sound.samples)
    sample *= gain;
}

}  // namespace

// The order matters: the blocker would move the edges off zero if it ran after the fades, and both
// steps can change the peak, so levelling comes last.
void master_one_shot(Sound& sound, double peak_dbfs) {
  remove_drift(sound);
  fade_edges(sound);
  level_peak(sound, peak_dbfs);
}

void master_loop(Sound& sound, double peak_dbfs) {
  remove_mean(sound);
  level_peak(sound, peak_dbfs);
}
