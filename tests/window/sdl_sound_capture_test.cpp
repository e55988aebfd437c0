// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound card is sent, captured with SDL's disk driver: copies of a sound that add up
// above full scale are limited, a single sound keeps its level, the music's and the effects'
// volumes each act on their own waves, and neither a stop, a change of volume nor the background
// mute clicks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "frontends/sdl/sdl_sound.h"
#include "media/embedded_assets.h"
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

float Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples)
    sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

float Decibels(float ratio) {
  return 20.0f * std::log10(ratio);
}

// Runs `play` on a sound device whose output goes to `file`, for `ms` milliseconds of real time,
// and returns the stereo samples it was sent.
std::vector<float> Capture(const std::function<void(SdlSound&, const std::string& file)>& play,
                           int ms) {
  test::TempDir dir;
  const std::string file = (dir.path() / "capture.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Uint16 format = 0;
  {
    SdlClock clock;
    SdlSound sound(clock);
    EXPECT_TRUE(sound.Available());
    int rate = 0, channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(channels, 2);
    play(sound, file);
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

std::vector<float> Capture(const std::function<void(SdlSound&)>& play, int ms) {
  return Capture([&play](SdlSound& sound, const std::string&) { play(sound); }, ms);
}

// Waits until nothing sounds any more, three seconds at most.
void AwaitSilence() {
  for (int waited = 0; Mix_Playing(-1) != 0 && waited < 3000; waited += 5)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Whether the device is sent nothing for a while.
bool SentNothingFor(const std::string& file, int ms) {
  const auto before = std::filesystem::file_size(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return std::filesystem::file_size(file) == before;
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

// The `ms` milliseconds of a capture from its first sound on, or as much of them as it has.
std::vector<float> Heard(const std::vector<float>& captured, int ms) {
  auto start = std::find_if(captured.begin(), captured.end(), [](float s) { return s != 0; });
  start -= (start - captured.begin()) % 2;  // from the frame's left side
  const std::ptrdiff_t length =
      std::min<std::ptrdiff_t>(2 * 44100 * ms / 1000, captured.end() - start);
  return {start, start + length};
}

// Each volume acts on its own waves, before the limiter: at 5 they have half the amplitude they
// have at 10, and at 0 they add nothing at all to what the other plays.
TEST(SoundCapture, TheMusicsAndTheEffectsVolumesEachActOnTheirOwnWaves) {
  const auto heard = [](float musicVolume, float effectsVolume, bool music, bool effect) {
    return Heard(Capture(
                     [&](SdlSound& sound) {
                       const int musicWave = sound.Load(Wave("hudba"));
                       const int effectWave = sound.Load(Wave("bum3"));
                       sound.SetVolumes(musicVolume, effectsVolume);
                       if (music) sound.PlayLooped(musicWave);
                       if (effect) sound.PlayOnce(effectWave);
                     },
                     600),
                 400);
  };
  const std::vector<float> musicAlone = heard(1, 1, true, false);
  const std::vector<float> effectAlone = heard(1, 1, false, true);
  ASSERT_FALSE(musicAlone.empty());
  ASSERT_FALSE(effectAlone.empty());

  struct Case {
    const char* what;
    float musicVolume, effectsVolume;
    bool music, effect;  // played
    bool againstMusic;   // what is heard is the music alone, else the effect alone
    float amplitude;     // of what is heard, against it at full volume
  };
  const Case cases[] = {
      {"the effects at 5", 1, 0.5f, false, true, false, 0.5f},
      {"the music at 5", 0.5f, 1, true, false, true, 0.5f},
      {"the music at 0 while an effect plays", 0, 1, true, true, false, 1},
      {"the effects at 0 while the music plays", 1, 0, true, true, true, 1},
  };
  for (const Case& c : cases) {
    const std::vector<float>& alone = c.againstMusic ? musicAlone : effectAlone;
    const std::vector<float> captured = heard(c.musicVolume, c.effectsVolume, c.music, c.effect);
    ASSERT_EQ(captured.size(), alone.size()) << c.what;
    EXPECT_NEAR(Decibels(Rms(captured) / Rms(alone)), Decibels(c.amplitude), 1.0f) << c.what;
    EXPECT_NEAR(Decibels(Peak(captured) / Peak(alone)), Decibels(c.amplitude), 1.0f) << c.what;
    // Sample for sample: the wave at 0 adds nothing, not even a trace.
    float farthest = 0;
    for (std::size_t i = 0; i < captured.size(); ++i)
      farthest = std::max(farthest, std::fabs(captured[i] - c.amplitude * alone[i]));
    EXPECT_LT(farthest, 1e-5f) << c.what;
  }
}

// The music's volume raised from 0 and lowered to 0 again while it plays: it glides in and out as
// a stopped wave fades, never stepping to or from its full strength.
TEST(SoundCapture, AChangeOfVolumeGlidesInsteadOfStepping) {
  const float peak = Peak(WaveSamples("hudba"));
  const std::vector<float> captured = Capture(
      [](SdlSound& sound) {
        sound.SetVolumes(0, 1);
        sound.PlayLooped(sound.Load(Wave("hudba")));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        sound.SetVolumes(1, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(237));
        sound.SetVolumes(0, 1);
      },
      200);
  const auto sounds = [](float s) { return s != 0; };
  const auto first = std::find_if(captured.begin(), captured.end(), sounds);
  const auto last = std::find_if(captured.rbegin(), captured.rend(), sounds).base();
  constexpr std::ptrdiff_t kHalfMs = 2 * 22;
  constexpr std::ptrdiff_t kTenthOfASecond = 2 * 4410;
  ASSERT_GT(last - first, kTenthOfASecond) << "the music was heard";
  EXPECT_LT(Peak({first, first + kHalfMs}), 0.1f * peak) << "the music's peak is " << peak;
  EXPECT_LT(Peak({last - kHalfMs, last}), 0.1f * peak) << "the music's peak is " << peak;
}

TEST(SoundCapture, TheBackgroundMuteFadesOutAndIn) {
  const std::vector<float> music = WaveSamples("hudba");
  float steps = 0;
  for (std::size_t i = 1; i < music.size(); ++i)
    steps += std::fabs(music[i] - music[i - 1]);
  const float usualStep = steps / static_cast<float>(music.size() - 1);
  const float peak = Peak(music);

  const std::vector<float> captured = Capture(
      [](SdlSound& sound) {
        sound.PlayLooped(sound.Load(Wave("hudba")));
        for (int round = 0; round < 2; ++round) {
          std::this_thread::sleep_for(std::chrono::milliseconds(237));
          sound.SetMuted(true);
          std::this_thread::sleep_for(std::chrono::milliseconds(150));
          sound.SetMuted(false);
        }
      },
      200);
  // At each edge of each silence: a cut steps from wherever the music stands, far more than the
  // music's usual step, and has it at its full strength in the half millisecond next to it; a
  // fade steps less than the music does and has almost nothing there.
  constexpr std::ptrdiff_t kFrame = 2;  // interleaved stereo
  constexpr std::ptrdiff_t kHalfMs = kFrame * 22;
  constexpr std::ptrdiff_t kSilence = kFrame * 44100 / 20;  // 50 ms
  const auto sounds = [](float s) { return s != 0; };
  int silences = 0;
  // The device may send silence for a while before the music starts: that is no mute.
  auto musicStart = std::find_if(captured.begin(), captured.end(), sounds);
  musicStart -= (musicStart - captured.begin()) % kFrame;
  ASSERT_GT(captured.end() - musicStart, kHalfMs) << "the music was heard";
  for (auto begin = musicStart + kHalfMs; captured.end() - begin > kSilence + kHalfMs;) {
    if (std::any_of(begin, begin + kSilence, sounds)) {
      begin += kFrame;
      continue;
    }
    const auto end = std::find_if(begin, captured.end(), sounds);
    if (end == captured.end()) break;
    ++silences;
    // The sound may come back on a frame's right side first: that frame is the first one back.
    const auto firstBack = end - (end - captured.begin()) % kFrame;
    for (int side = 0; side < kFrame; ++side) {
      EXPECT_LT(std::fabs(*(begin - kFrame + side)), usualStep) << "into silence " << silences;
      EXPECT_LT(std::fabs(*(firstBack + side)), usualStep) << "out of silence " << silences;
    }
    EXPECT_LT(Peak({begin - kHalfMs, begin}), 0.1f * peak) << "before silence " << silences;
    EXPECT_LT(Peak({end, end + kHalfMs}), 0.1f * peak) << "after silence " << silences;
    begin = firstBack + kFrame;
  }
  EXPECT_EQ(silences, 2);
}

// The copies of a sound in a capture, each without the silence around it. A copy starts on a
// mixing pass of its own, so copies are told apart by at least a pass of silence between them.
std::vector<std::vector<float>> Copies(const std::vector<float>& captured) {
  constexpr std::size_t kPass = 2 * 512;
  std::vector<std::vector<float>> copies;
  std::size_t start = 0, end = 0;  // of the copy being found; start == end: none yet
  for (std::size_t i = 0; i < captured.size(); i += 2) {
    if (captured[i] == 0 && captured[i + 1] == 0) continue;
    if (start != end && i - end >= kPass) {
      copies.emplace_back(captured.begin() + static_cast<std::ptrdiff_t>(start),
                          captured.begin() + static_cast<std::ptrdiff_t>(end));
      start = end;
    }
    if (start == end) start = i;
    end = i + 2;
  }
  if (start != end) {
    copies.emplace_back(captured.begin() + static_cast<std::ptrdiff_t>(start),
                        captured.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return copies;
}

// Between two copies of a sound the mixer's thread rests: the device is sent nothing, not even
// silence, and the second copy is sent whole, sample for sample as the first.
TEST(SoundCapture, WhileNothingSoundsTheMixerRestsAndTheNextSoundStartsWhole) {
  bool rested = false;
  const std::vector<float> captured = Capture(
      [&rested](SdlSound& sound, const std::string& file) {
        const int bum = sound.Load(Wave("bum3"));
        sound.PlayOnce(bum);
        AwaitSilence();
        sound.RestWhileSilent();
        rested = SentNothingFor(file, 150);
        sound.PlayOnce(bum);
      },
      800);
  EXPECT_TRUE(rested);
  const auto copies = Copies(captured);
  ASSERT_EQ(copies.size(), 2U);
  EXPECT_EQ(copies[1], copies[0]);
}

// A sound started while the mixer rests in the background waits, muted, and is heard whole when
// the game comes back: all of it, after the few milliseconds in which the mix fades in.
TEST(SoundCapture, ASoundStartedInTheBackgroundWhileTheMixerRestsIsHeardWholeInFront) {
  bool rested = false;
  const std::vector<float> captured = Capture(
      [&rested](SdlSound& sound, const std::string& file) {
        const int bum = sound.Load(Wave("bum3"));
        sound.PlayOnce(bum);
        AwaitSilence();
        sound.RestWhileSilent();
        rested = SentNothingFor(file, 100);
        sound.SetMuted(true);
        sound.PlayOnce(bum);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sound.SetMuted(false);
      },
      800);
  EXPECT_TRUE(rested);
  const auto copies = Copies(captured);
  ASSERT_EQ(copies.size(), 2U);
  ASSERT_EQ(copies[1].size(), copies[0].size());
  constexpr std::ptrdiff_t kFadeIn = 2 * 44100 * SdlSound::kFadeOutMs / 1000 + 2;
  EXPECT_TRUE(
      std::equal(copies[1].begin() + kFadeIn, copies[1].end(), copies[0].begin() + kFadeIn));
}

}  // namespace
}  // namespace quillox
