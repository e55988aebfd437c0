// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sounds.h"

#include "core/game_state.h"

namespace quillox {

// Turns what a sound means into the name of a stored wave, and keeps the sound switch and the
// music's record in step. Sounds start through Play, which looks the wave up by name and drops the
// request while the switch is off. The record is a reference the board shares with its owner, so
// it can be true while nothing is heard.
std::string_view WaveName(Sound sound) {
  switch (sound) {
    case Sound::kBrickBroken:
      return "bum";
    case Sound::kWallBounce:
      return "bum2";
    case Sound::kPaddleBounce:
    case Sound::kEffectsVolumeStepped:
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

void SoundBoard::Play(Sound sound) {
  if (soundOn_) waves_.Play(waves_.Find(WaveName(sound)));
}

void SoundBoard::StartMusicGuarded() {
  if (musicPlaying_) return;
  Play(Sound::kMusic);
  // Set even when Play stayed silent, so that ToggleKeepingMusicWish knows to start the music once
  // sounds return.
  musicPlaying_ = true;
}

void SoundBoard::StopMusic() {
  waves_.Stop(waves_.Find(WaveName(Sound::kMusic)));
  musicPlaying_ = false;
}

void SoundBoard::Toggle() {
  if (soundOn_) {
    soundOn_ = false;
    StopMusic();
  } else {
    soundOn_ = true;
    Play(Sound::kMusic);
    musicPlaying_ = true;
  }
}

void SoundBoard::ToggleKeepingMusicWish() {
  // Copied first because Toggle clears the record through StopMusic; the last line puts it back.
  const bool musicWished = musicPlaying_;
  if (soundOn_) {
    Toggle();
  } else {
    soundOn_ = true;
    if (musicWished) Play(Sound::kMusic);
  }
  musicPlaying_ = musicWished;
}

namespace {

// A volume as a factor of the wave's amplitude: half the volume is half the amplitude, -6 dB.
float Amplitude(uint8_t volume) {
  // Both sides are cast before dividing: as integers, any volume below kFullVolume would give 0.
  return static_cast<float>(volume) / static_cast<float>(kFullVolume);
}

}  // namespace

void SoundBoard::SetVolumes(uint8_t music, uint8_t effects) {
  device_.SetVolumes(Amplitude(music), Amplitude(effects));
}

}  // namespace quillox
