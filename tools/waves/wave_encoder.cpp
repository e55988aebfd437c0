// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_encoder.h"

#include <algorithm>
#include <cmath>

namespace {

// Lays a sound out as the bytes of a wave file. encode_wave works out the sizes first, because the
// headers that hold them come before the samples, then appends field after field through the put
// helpers, low byte first. quantise turns each sample into a whole step just before it is stored.
constexpr std::uint32_t kFmtChunkSize = 16;
constexpr std::uint16_t kPcmFormatTag = 1;

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(tag[i]));
}

long quantise(double sample, long full_scale) {
  const long step = std::lround(sample * static_cast<double>(full_scale));
  // The top is one step short of full scale: with 128, a sample of 1.0 is held at 127, while -1.0
  // keeps its -128.
  return std::clamp(step, -full_scale, full_scale - 1);
}

}  // namespace

std::vector<std::uint8_t> encode_wave(const Sound& sound) {
  const WaveFormat& format = sound.format;
  const std::uint32_t bytes_per_sample = static_cast<std::uint32_t>(format.bits / 8);
  const std::uint32_t block_align = bytes_per_sample * static_cast<std::uint32_t>(format.channels);
  const std::uint32_t data_size =
      static_cast<std::uint32_t>(sound.samples.size()) * bytes_per_sample;
  const std::uint32_t pad = data_size % 2;

  std::vector<std::uint8_t> out;
  out.reserve(44 + data_size + pad);
  put_tag(out, "RIFF");
  // Counts all that follows this field, pad included: 5 data bytes give 4 + 24 + 14 = 42, in a
  // file of 50.
  put32(out, 4 + (8 + kFmtChunkSize) + (8 + data_size + pad));
  put_tag(out, "WAVE");

  put_tag(out, "fmt ");
  put32(out, kFmtChunkSize);
  put16(out, kPcmFormatTag);
  put16(out, static_cast<std::uint32_t>(format.channels));
  put32(out, static_cast<std::uint32_t>(format.sample_rate));
  put32(out, static_cast<std::uint32_t>(format.sample_rate) * block_align);
  put16(out, block_align);
  put16(out, static_cast<std::uint32_t>(format.bits));

  put_tag(out, "data");
  // The pad is left out here; only the RIFF size counts it.
  put32(out, data_size);
  for (const double sample : sound.samples) {
    if (format.bits == 8) {
      // Moves -128..127 up to 0..255, so silence is stored as 128.
      out.push_back(static_cast<std::uint8_t>(quantise(sample, 128) + 128));
    } else {
      put16(out, static_cast<std::uint32_t>(quantise(sample, 32768)) & 0xFFFF);
    }
  }
  if (pad != 0) out.push_back(0);
  return out;
}
