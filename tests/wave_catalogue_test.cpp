// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/sounds.h"
#include "frontends/headless/silent_sound_device.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// Counts what reaches the device.
class CountingSound : public SilentSoundDevice {
 public:
  // Constructed with true, a device under which the waves below get the handles 0 and 1; the
  // device built with false in a later test leaves a wave at handle -1.
  CountingSound() : SilentSoundDevice(true) {}
  void PlayOnce(int handle) override { calls.push_back("once " + std::to_string(handle)); }
  void PlayLooped(int handle) override { calls.push_back("loop " + std::to_string(handle)); }
  void Stop(int handle) override { calls.push_back("stop " + std::to_string(handle)); }
  // One entry for each call in the order it arrives, so a comparison checks order, kind and handle
  // together.
  std::vector<std::string> calls;
};

TEST(WaveCatalogue, FindsWavesWhateverTheCaseAndNamesAMissingOne) {
  CountingSound device;
  WaveCatalogue waves(device);
  // Comparing addresses asks for the same catalogue entry under both spellings, which an equal
  // copy would not satisfy.
  EXPECT_EQ(&waves.Find("HUDBA"), &waves.Find("hudba"));
  EXPECT_TRUE(waves.Find("hudba").looped);
  EXPECT_FALSE(waves.Find("Bum").looped);
  try {
    waves.Find("bum4");
    FAIL() << "no error for a missing wave";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no wave named 'bum4'");
  }
}

TEST(WaveCatalogue, EffectsPlayOnceTheMusicLoopsAndStopReachesEveryCopy) {
  CountingSound device;
  WaveCatalogue waves(device);
  // Two plays of one wave must give "once 0" twice: a repeated effect goes out under the handle it
  // already has.
  waves.Play(waves.Find("bum"));
  waves.Play(waves.Find("bum"));
  waves.Play(waves.Find("hudba"));
  waves.Stop(waves.Find("hudba"));
  EXPECT_EQ(device.calls, (std::vector<std::string>{"once 0", "once 0", "loop 1", "stop 1"}));
}

TEST(WaveCatalogue, WithoutASoundDeviceNothingReachesIt) {
  SilentSoundDevice none(false);
  WaveCatalogue waves(none);
  waves.Play(waves.Find("intro"));
  waves.Stop(waves.Find("intro"));
  EXPECT_EQ(waves.Find("intro").handle, -1);
}

TEST(PlaySound, PlaysNothingWithSoundsOff) {
  std::vector<std::string> played;  // outlives the game, which stops the music as it closes
  test::GameFixture game;
  // The hook ignores the action and notes the name whatever is done to the wave. It holds played
  // by reference.
  game.world().shell.sounds.Waves().onAction = [&](const WaveItem& item, WaveAction) {
    played.push_back(item.name);
  };
  // The muted sound goes first, so if it got through, its name would stand ahead of "bum2" and the
  // exact comparison would fail.
  game.world().shell.settings.soundOn = false;
  game.world().shell.sounds.Play(Sound::kBrickBroken);
  game.world().shell.settings.soundOn = true;
  game.world().shell.sounds.Play(Sound::kWallBounce);
  EXPECT_EQ(played, std::vector<std::string>{"bum2"});
}

}  // namespace
}  // namespace quillox
