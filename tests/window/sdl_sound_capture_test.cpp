// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound card is sent, captured with SDL's disk driver: copies of a sound that add up
// above full scale are limited, a single sound keeps its level, and a stop does not click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "media/embedded_assets.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

std::span<const unsigned char> Wave(const std::string& name) {
  return FindEmbeddedAsset("assets/sounds/" + name + ".wav");
}

// The samples of an 8-bit wave as the mixer sees them, -1..1.
std::vector<float> WaveSamples(const std::string& name) {
  const auto file = Wave(name);
  SDL_AudioSpec wave;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  EXPECT_NE(SDL_LoadWAV_RW(stream, 1, &wave, &data, &bytes), nullptr) << name;
  EXPECT_EQ(wave.format, AUDIO_U8) << name;
  std::vector<float> samples;
  for (Uint32 i = 0; i < bytes; ++i)
    samples.push_back((static_cast<float>(data[i]) - 128.0f) / 128.0f);
  SDL_FreeWAV(data);
  return samples;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples)
    peak = std::max(peak, std::fabs(s));
  return peak;
}

float Decibels(float ratio) {
  return 20.0f * std::log10(ratio);
}

// Runs `play` on a sound device whose output goes to a file, for `ms` milliseconds of real time,
// and returns the stereo samples it was sent.
std::vector<float> Capture(const std::function<void(SdlSound&)>& play, int ms) {
  test::TempDir dir;
  const std::string file = (dir.path() / "capture.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Uint16 format = 0;
  {
    SdlSound sound;
    EXPECT_TRUE(sound.Available());
    int rate = 0, channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(channels, 2);
    play(sound);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<float> samples;
  if (format == AUDIO_F32SYS) {
    samples.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  } else {
    EXPECT_EQ(format, AUDIO_S16SYS);
    std::vector<int16_t> integers(bytes.size() / sizeof(int16_t));
    std::memcpy(integers.data(), bytes.data(), integers.size() * sizeof(int16_t));
    for (int16_t s : integers)
      samples.push_back(static_cast<float>(s) / 32768.0f);
  }
  return samples;
}

TEST(SoundCapture, ThreeCopiesAtOnceStayBelowFullScaleAndOneKeepsItsLevel) {
  const float wavePeak = Peak(WaveSamples("bum"));
  ASSERT_GT(3 * wavePeak, 1.0f) << "three copies in phase would clip";

  const std::vector<float> three = Capture(
      [](SdlSound& sound) {
        const int bum = sound.Load(Wave("bum"));
        for (int i = 0; i < 3; ++i)
          sound.PlayOnce(bum);
      },
      600);
  ASSERT_FALSE(three.empty());
  EXPECT_LT(Decibels(Peak(three)), -0.5f);

  const std::vector<float> one =
      Capture([](SdlSound& sound) { sound.PlayOnce(sound.Load(Wave("bum"))); }, 600);
  EXPECT_NEAR(Decibels(Peak(one)), Decibels(wavePeak), 1.0f);
}

TEST(SoundCapture, StoppingTheMusicFadesInsteadOfStepping) {
  const float musicPeak = Peak(WaveSamples("hudba"));
  const std::vector<float> stopped = Capture(
      [](SdlSound& sound) {
        const int music = sound.Load(Wave("hudba"));
        sound.PlayLooped(music);
        std::this_thread::sleep_for(std::chrono::milliseconds(237));
        sound.Stop(music);
      },
      300);
  // The last half millisecond before the silence: a cut leaves the music at its full strength
  // there, a fade has brought it down to almost nothing.
  const auto last = std::find_if(stopped.rbegin(), stopped.rend(), [](float s) { return s != 0; });
  ASSERT_NE(last, stopped.rend()) << "the music was heard";
  const auto end = stopped.size() - static_cast<std::size_t>(last - stopped.rbegin());
  constexpr std::size_t kHalfMs = 2 * 22;
  ASSERT_GT(end, kHalfMs);
  const std::vector<float> tail(stopped.begin() + static_cast<std::ptrdiff_t>(end - kHalfMs),
                                stopped.begin() + static_cast<std::ptrdiff_t>(end));
  EXPECT_LT(Peak(tail), 0.1f * musicPeak) << "the music's peak is " << musicPeak;
}

}  // namespace
}  // namespace quillox
