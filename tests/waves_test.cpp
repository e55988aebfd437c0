// SPDX-License-Identifier: GPL-3.0-or-later
// The six waves the program carries: plain RIFF WAVE files in the formats the game was made with,
// starting and ending quietly, and the music joining its end to its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/embedded_assets.h"

namespace quillox {
namespace {

struct Wave {
  int channels = 0, rate = 0, bits = 0;
  // Counts single values, not frames: a stereo file puts two entries here for each moment.
  std::vector<int> samples;  // centred on 0, interleaved
};

// Little-endian, as RIFF stores its numbers. The top byte is widened before its shift because a
// value of 128 or more shifted by 24 would not fit a signed int. The caller must make sure that
// four bytes exist at the offset.
uint32_t U32(std::span<const unsigned char> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// Reads a file that holds exactly a 16-byte "fmt " chunk and a "data" chunk (plus its pad byte).
Wave ReadStrict(const std::string& name) {
  const auto b = FindEmbeddedAsset("assets/sounds/" + name + ".wav");
  Wave w;
  EXPECT_GE(b.size(), 44u);
  // EXPECT_GE records a failure but carries on, so this return keeps the fixed header offsets
  // below from being read past the end. The empty Wave then fails the callers' own checks too.
  if (b.size() < 44) return w;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(b[20] | (b[21] << 8), 1);  // PCM
  w.channels = b[22] | (b[23] << 8);
  w.rate = static_cast<int>(U32(b, 24));
  w.bits = b[34] | (b[35] << 8);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  const uint32_t size = U32(b, 40);
  // An odd data size is followed by one pad byte that the size leaves out: for bum, 44 + 24997 + 1
  // gives a file of 25042 bytes.
  EXPECT_EQ(44 + size + (size & 1), b.size()) << "nothing but the two chunks";
  for (std::size_t at = 44; at + (w.bits / 8) <= 44 + size; at += w.bits / 8) {
    // 8-bit samples are unsigned around 128, so 128 becomes 0 and 0 becomes -128. 16-bit ones are
    // signed, and the cast turns 0xFFFF into -1.
    w.samples.push_back(w.bits == 8 ? b[at] - 128 : static_cast<int16_t>(b[at] | (b[at + 1] << 8)));
  }
  return w;
}

TEST(Waves, HaveTheirFormatsAndLengths) {
  struct Expected {
    const char* name;
    int channels, rate, bits;
    std::size_t dataBytes;
  };
  for (const Expected e :
       {Expected{"bum", 1, 22050, 8, 24997}, Expected{"hudba", 1, 44100, 8, 302479},
        Expected{"bum2", 1, 44100, 16, 39852}, Expected{"cinel", 1, 44100, 8, 16576},
        Expected{"bum3", 1, 44100, 8, 10976}, Expected{"intro", 2, 11025, 8, 70672}}) {
    SCOPED_TRACE(e.name);
    const Wave w = ReadStrict(e.name);
    EXPECT_EQ(w.channels, e.channels);
    EXPECT_EQ(w.rate, e.rate);
    EXPECT_EQ(w.bits, e.bits);
    EXPECT_EQ(w.samples.size() * (e.bits / 8), e.dataBytes);
  }
}

TEST(Waves, EffectsStartAndEndInSilenceWithoutClipping) {
  for (const char* name : {"bum", "bum2", "cinel", "bum3", "intro"}) {
    SCOPED_TRACE(name);
    const Wave w = ReadStrict(name);
    // Must stop the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(w.samples.empty());
    // For 8 bits the ends may be at most 2 away from 0 and every sample must stay under 127; for
    // 16 bits the limits are 512 and 32767.
    const int fullScale = w.bits == 8 ? 128 : 32768;
    EXPECT_LE(std::abs(w.samples.front()), fullScale / 64);
    EXPECT_LE(std::abs(w.samples.back()), fullScale / 64);
    for (int s : w.samples)
      ASSERT_LT(std::abs(s), fullScale - 1);
  }
}

TEST(Waves, TheMusicLoopsWithoutASeam) {
  const Wave w = ReadStrict("hudba");
  ASSERT_GT(w.samples.size(), 1000u);
  std::vector<int> steps;
  for (std::size_t i = 1; i < w.samples.size(); ++i) {
    steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
  }
  // Puts the 95th percentile in its place without sorting the rest, so the next line must read
  // this same index. With 302479 samples there are 302478 steps, and the index is 287354.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 95 / 100, steps.end());
  const int typicalStep = steps[steps.size() * 95 / 100];
  // Going from the last sample back to the first is one more step when the wave repeats, and it
  // may be no bigger than 95 in 100 of the steps inside it.
  EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), typicalStep);
}

}  // namespace
}  // namespace quillox
