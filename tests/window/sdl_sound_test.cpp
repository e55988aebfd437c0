// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer's channel keeping, on SDL's dummy audio driver: it plays in silence and needs no
// sound card or display.
#include "frontends/sdl/sdl_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace quillox {
namespace {

void PutLittleEndian(std::vector<unsigned char>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A RIFF WAVE file of silence, 8-bit mono: long enough that nothing ends during a test.
std::vector<unsigned char> SilentWave(int seconds) {
  constexpr uint32_t kRate = 22050;
  const uint32_t samples = kRate * seconds;
  std::vector<unsigned char> file;
  file.reserve(44 + samples);
  auto tag = [&](const char* text) { file.insert(file.end(), text, text + 4); };
  tag("RIFF");
  PutLittleEndian(file, 36 + samples, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittleEndian(file, 16, 4);
  PutLittleEndian(file, 1, 2);      // PCM
  PutLittleEndian(file, 1, 2);      // mono
  PutLittleEndian(file, kRate, 4);  // samples per second
  PutLittleEndian(file, kRate, 4);  // bytes per second
  PutLittleEndian(file, 1, 2);      // bytes per sample
  PutLittleEndian(file, 8, 2);      // bits per sample
  tag("data");
  PutLittleEndian(file, samples, 4);
  file.insert(file.end(), samples, 128);
  return file;
}

class SdlSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sound_.emplace(clock_);
    ASSERT_TRUE(sound_->Available());
    effect_ = sound_->Load(wave_);
    music_ = sound_->Load(wave_);
    ASSERT_GE(effect_, 0);
    ASSERT_GE(music_, 0);
  }

  static int ChannelsSounding() { return Mix_Playing(-1); }
  // A stopped wave fades out for a few milliseconds; its channel is free a few passes later.
  static void AwaitTheFadeOut() {
    std::this_thread::sleep_for(std::chrono::milliseconds(SdlSound::kFadeOutMs + 100));
  }

  std::vector<unsigned char> wave_ = SilentWave(10);
  SdlClock clock_;
  std::optional<SdlSound> sound_;
  int effect_ = -1;
  int music_ = -1;
};

TEST_F(SdlSoundTest, CopiesBeyondTheMixersChannelsAllKeepSounding) {
  const int channelsAtStart = Mix_AllocateChannels(-1);
  const int copies = channelsAtStart * 2 + 3;
  for (int i = 0; i < copies; ++i)
    sound_->PlayOnce(effect_);
  EXPECT_EQ(ChannelsSounding(), copies);
}

TEST_F(SdlSoundTest, PlayingTheLoopAgainRestartsItInsteadOfAddingACopy) {
  sound_->PlayLooped(music_);
  sound_->PlayLooped(music_);
  EXPECT_EQ(ChannelsSounding(), 1);
}

TEST_F(SdlSoundTest, EffectsNeverTakeTheLoopsChannel) {
  sound_->PlayLooped(music_);
  sound_->Stop(music_);
  // Every channel but the loop's own now fills up; the loop must still find its channel free.
  const int channels = Mix_AllocateChannels(-1);
  for (int i = 0; i < channels - 1; ++i)
    sound_->PlayOnce(effect_);
  sound_->PlayLooped(music_);
  EXPECT_EQ(ChannelsSounding(), channels);
  EXPECT_EQ(Mix_AllocateChannels(-1), channels);
}

TEST_F(SdlSoundTest, StopSilencesEveryCopyOfOneWaveOnly) {
  sound_->PlayLooped(music_);
  for (int i = 0; i < 5; ++i)
    sound_->PlayOnce(effect_);
  sound_->Stop(effect_);
  AwaitTheFadeOut();
  EXPECT_EQ(ChannelsSounding(), 1);
  sound_->Stop(music_);
  AwaitTheFadeOut();
  EXPECT_EQ(ChannelsSounding(), 0);
}

TEST_F(SdlSoundTest, MutedEverythingHoldsIncludingWhatStartsMeanwhileAndGoesOnUnmuted) {
  sound_->PlayLooped(music_);
  sound_->PlayOnce(effect_);
  sound_->SetMuted(true);
  sound_->PlayOnce(effect_);
  // Held, not stopped: the loop keeps its place and goes on from there.
  EXPECT_EQ(ChannelsSounding(), 3);
  EXPECT_EQ(Mix_Paused(-1), 3);
  sound_->SetMuted(false);
  EXPECT_EQ(ChannelsSounding(), 3);
  EXPECT_EQ(Mix_Paused(-1), 0);
  sound_->PlayLooped(music_);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

// Waves are converted on a thread of their own; one played before the thread has come to it is
// converted there and then, whatever the order.
TEST_F(SdlSoundTest, WavesPlayInAnyOrderRightAfterLoading) {
  std::vector<int> handles;
  handles.reserve(6);
  for (int i = 0; i < 6; ++i)
    handles.push_back(sound_->Load(wave_));
  for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle)
    sound_->PlayOnce(*handle);
  EXPECT_EQ(ChannelsSounding(), 6);
}

TEST_F(SdlSoundTest, NotAWaveIsRefused) {
  const std::vector<unsigned char> text{'h', 'u', 'd', 'b', 'a'};
  EXPECT_EQ(sound_->Load(text), -1);
}

// The device opens once the first picture shows: what the game loaded and played before waits
// for it, and sounds then, as the logo's sound with the logo.
TEST(SdlSoundOpenedLater, StartsWhatWasPlayedBeforeItOpenedAndNothingStoppedMeanwhile) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<unsigned char> wave = SilentWave(10);
  struct Case {
    const char* what;
    bool mutedMeanwhile;
  };
  for (const Case& c : {Case{"in the foreground", false}, Case{"muted in the background", true}}) {
    SdlClock clock;
    SdlSound sound(clock, SdlSound::Opening::kWhenAsked);
    EXPECT_TRUE(sound.Available()) << c.what;
    const int logo = sound.Load(wave);
    const int music = sound.Load(wave);
    const int stopped = sound.Load(wave);
    ASSERT_GE(logo, 0);
    sound.PlayOnce(logo);
    sound.PlayOnce(logo);  // one copy: both would start at the same moment
    sound.PlayLooped(music);
    sound.PlayOnce(stopped);
    sound.Stop(stopped);
    if (c.mutedMeanwhile) sound.SetMuted(true);
    sound.Open();
    ASSERT_TRUE(sound.Available()) << c.what;
    EXPECT_EQ(Mix_Playing(-1), 2) << c.what;
    EXPECT_EQ(Mix_Paused(-1), c.mutedMeanwhile ? 2 : 0) << c.what;
    // Loaded after the opening, a wave takes the next handle.
    EXPECT_EQ(sound.Load(wave), stopped + 1) << c.what;
  }
}

// The frame loop asks after every frame; the device opens once the mixer has loaded, and no ask
// waits for it.
TEST(SdlSoundOpenedLater, OpensOnceTheMixerHasLoadedWhenAskedAfterEachFrame) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<unsigned char> wave = SilentWave(10);
  SdlClock clock;
  SdlSound sound(clock, SdlSound::Opening::kWhenAsked);
  sound.PlayLooped(sound.Load(wave));
  // Only an open mixer may be asked what plays; whether it is open, it always answers.
  const auto mixerOpen = [] {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0;
  };
  for (int frame = 0; frame < 300 && !mixerOpen(); ++frame) {
    sound.OpenOnceLoaded();
    clock.Sleep(16);
  }
  ASSERT_TRUE(mixerOpen());
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(SdlSoundOpenedLater, WithoutADeviceDropsWhatWaitedAndIgnoresEverything) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlClock clock;
  SdlSound sound(clock, SdlSound::Opening::kWhenAsked);
  const std::vector<unsigned char> wave = SilentWave(1);
  const int handle = sound.Load(wave);
  sound.PlayOnce(handle);
  sound.Open();
  EXPECT_FALSE(sound.Available());
  EXPECT_EQ(sound.Load(wave), -1);
  sound.PlayOnce(handle);
  sound.Stop(handle);
}

TEST(SdlSoundWithoutDevice, IsUnavailableAndIgnoresEverything) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlClock clock;
  SdlSound sound(clock);
  EXPECT_FALSE(sound.Available());
  const std::vector<unsigned char> wave = SilentWave(1);
  const int handle = sound.Load(wave);
  EXPECT_EQ(handle, -1);
  sound.PlayOnce(handle);
  sound.PlayLooped(handle);
  sound.Stop(handle);
}

}  // namespace
}  // namespace quillox
