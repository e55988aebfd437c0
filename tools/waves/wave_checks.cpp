// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_checks.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures a stored wave against its demands and collects each failing as a sentence.
// find_wave_faults settles format and length first, because the later checks need samples to look
// at, then takes peak, mean and end points one channel at a time. For a looped wave it finally
// calls measure_loop_join, which sets the jump from the last sample back to the first against the
// steps inside the wave.
const double kHighestPeak = std::pow(10.0, -1.0 / 20);
// About the smallest 8-bit step: an offset below it cannot be stored anyway.
constexpr double kLargestOffset = 1.0 / 256;
constexpr double kUsualStepShare = 0.95;

std::vector<double> channel_of(const Sound& sound, std::size_t channel) {
  const std::size_t channels = static_cast<std::size_t>(sound.format.channels);
  std::vector<double> samples;
  // Samples are interleaved, so channel 1 of a stereo sound is found at 1, 3, 5 and so on.
  for (std::size_t i = channel; i < sound.samples.size(); i += channels) {
    samples.push_back(sound.samples[i]);
  }
  return samples;
}

double usual_step(const std::vector<double>& samples) {
  std::vector<double> steps;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    steps.push_back(std::abs(samples[i] - samples[i - 1]));
  }
  // The index is rounded down: 11 samples give 10 steps, and 9.5 becomes 9, the largest.
  // nth_element sorts only as far as needed to put the right value there. At least two samples are
  // needed, or there is no step to read.
  const auto usual = steps.begin() + static_cast<std::ptrdiff_t>(kUsualStepShare * steps.size());
  std::nth_element(steps.begin(), usual, steps.end());
  return *usual;
}

}  // namespace

LoopJoin measure_loop_join(const Sound& stored) {
  LoopJoin join{0, 0};
  for (int channel = 0; channel < stored.format.channels; ++channel) {
    const std::vector<double> samples = channel_of(stored, static_cast<std::size_t>(channel));
    join.seam = std::max(join.seam, std::abs(samples.front() - samples.back()));
    join.usual_step = std::max(join.usual_step, usual_step(samples));
  }
  return join;
}

std::vector<std::string> find_wave_faults(const Sound& stored, const WaveDemands& demands) {
  std::vector<std::string> faults;
  const WaveFormat& format = stored.format;
  if (format.channels != demands.format.channels ||
      format.sample_rate != demands.format.sample_rate || format.bits != demands.format.bits) {
    faults.push_back("format differs from the one asked for");
  }
  if (stored.frames() != demands.frames || stored.frames() < 2) {
    faults.push_back("holds " + std::to_string(stored.frames()) + " frames instead of " +
                     std::to_string(demands.frames));
    // Stops here because front(), back() and usual_step below rely on there being at least two
    // frames. A differing format alone does not stop the checks; they go on with the stored
    // channel count.
    return faults;
  }

  for (int channel = 0; channel < format.channels; ++channel) {
    const std::vector<double> samples = channel_of(stored, static_cast<std::size_t>(channel));
    const std::string where = " in channel " + std::to_string(channel);
    double peak = 0;
    double sum = 0;
    for (const double sample : samples) {
      peak = std::max(peak, std::abs(sample));
      sum += sample;
    }
    if (peak >= kHighestPeak) faults.push_back("peaks at or above -1 dBFS" + where);
    if (std::abs(sum / static_cast<double>(samples.size())) > kLargestOffset) {
      faults.push_back("sits off centre" + where);
    }
    // Comparing with exact zero works because decode_wave turns an 8-bit 128 and a 16-bit 0 into
    // exactly 0.
    if (!demands.looped && (samples.front() != 0 || samples.back() != 0)) {
      faults.push_back("does not begin and end on silence" + where);
    }
  }

  if (demands.looped) {
    const LoopJoin join = measure_loop_join(stored);
    // An equal step passes, so a constant loop, where both are 0, is accepted.
    if (join.seam > join.usual_step) {
      faults.push_back("the loop's join steps " + std::to_string(join.seam) +
                       ", more than the usual " + std::to_string(join.usual_step));
    }
  }
  return faults;
}
