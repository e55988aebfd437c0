// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sounds.h"

#include "core/world.h"

namespace quillox {

std::string_view WaveName(Sound sound) {
  switch (sound) {
    case Sound::kBrickBroken:
      return "bum";
    case Sound::kWallBounce:
      return "bum2";
    case Sound::kPaddleBounce:
      return "bum3";
    case Sound::kBallLost:
    case Sound::kSecretUnlocked:
      return "cinel";
    case Sound::kMusic:
      return "hudba";
    case Sound::kLogo:
    case Sound::kHiddenSettingsOpened:
      return "intro";
  }
  return "";
}

void PlaySound(World& world, Sound sound) {
  if (world.settings.soundOn) world.sounds.Play(world.sounds.Find(WaveName(sound)));
}

void StartMusicGuarded(World& world) {
  if (world.flags.musicPlaying) return;
  PlaySound(world, Sound::kMusic);
  world.flags.musicPlaying = true;
}

void StopMusic(World& world) {
  world.sounds.Stop(world.sounds.Find(WaveName(Sound::kMusic)));
  world.flags.musicPlaying = false;
}

void ToggleSounds(World& world) {
  Settings& s = world.settings;
  if (s.soundOn) {
    s.soundOn = false;
    StopMusic(world);
  } else {
    s.soundOn = true;
    PlaySound(world, Sound::kMusic);
    world.flags.musicPlaying = true;
  }
}

}  // namespace quillox
