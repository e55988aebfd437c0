// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A peak limiter for the stereo mix: where copies of sounds add up above the ceiling, the whole
// mix is turned down at once, just enough, and comes back over a fraction of a second; below
// the ceiling it passes unchanged. Turning down at once never lets a sample through above the
// ceiling; coming back slowly keeps the sound's shape instead of clipping each wave crest.
#include <cstddef>
#include <span>

namespace quillox {

class MixLimiter {
 public:
  // Just below full scale: 0.6 dB of room for the conversion to the sound card's integers.
  static constexpr float kCeiling = 0.933f;

  explicit MixLimiter(int sampleRate = 44100);
  // Limits interleaved stereo frames in place.
  void Process(std::span<float> samples);

 private:
  float gain_ = 1.0f;
  float recovery_;  // the share of the way back to full gain made each frame
};

}  // namespace quillox
