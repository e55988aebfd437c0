// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/api/sound_device.h"

namespace quillox {

// Sounds are not played, only counted in by the game's own record of Play and Stop; whether
// they would be heard is kept.
class SilentSoundDevice : public SoundDevice {
 public:
  explicit SilentSoundDevice(bool available) : available_(available) {}
  bool Available() override { return available_; }
  int Load(std::span<const unsigned char> /*waveFile*/) override { return loaded_++; }
  void PlayOnce(int /*handle*/) override {}
  void PlayLooped(int /*handle*/) override {}
  void Stop(int /*handle*/) override {}
  void SetMuted(bool muted) override { this->muted = muted; }
  void SetVolumes(float music, float effects) override {
    musicVolume = music;
    effectsVolume = effects;
  }

  bool muted = false;
  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;

 private:
  bool available_;
  int loaded_ = 0;
};

}  // namespace quillox
