// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace quillox {
namespace {

// Carries one gain from frame to frame and from call to call, eased toward 1 with this time
// constant and shared by both channels.
constexpr float kRecoverySeconds = 0.08f;

}  // namespace

MixLimiter::MixLimiter(int sampleRate)
    : recovery_(1.0f - std::exp(-1.0f / (kRecoverySeconds * static_cast<float>(sampleRate)))) {}

void MixLimiter::Process(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float peak = std::max(std::fabs(samples[i]), std::fabs(samples[i + 1]));
    gain_ += (1.0f - gain_) * recovery_;
    // From a gain of 1, a peak of 1.866 sets it to 0.5, so the frame leaves at 0.933; a zero peak
    // never reaches the division.
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    samples[i] *= gain_;
    samples[i + 1] *= gain_;
  }
}

}  // namespace quillox
