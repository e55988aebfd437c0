// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sounds by what they mean, and the one door they are played through: nothing plays
// with the sounds off, and the music is started only when it has not been asked for already.
#include <cstdint>
#include <string_view>

#include "media/wave_catalogue.h"

namespace quillox {

enum class Sound : uint8_t {
  kBrickBroken,
  kWallBounce,
  kPaddleBounce,
  kBallLost,
  kSecretUnlocked,
  kMusic,  // loops
  kLogo,
  kHiddenSettingsOpened,
  kEffectsVolumeStepped,  // the effects' new volume, heard on the settings page
};

// The stored wave that sounds for `sound`: "bum", "bum2", ... (several sounds share a wave).
std::string_view WaveName(Sound sound);

// The waves with the player's sound switch and the record of whether the music was asked for:
// all a rule needs to make a sound. The switch stays in the settings (the settings file keeps
// it) and the music's record in the mode flags; the board reads and writes them where they are.
class SoundBoard {
 public:
  SoundBoard(SoundDevice& device, bool& soundOn, bool& musicPlaying)
      : device_(device), waves_(device), soundOn_(soundOn), musicPlaying_(musicPlaying) {}
  SoundBoard(const SoundBoard&) = delete;
  SoundBoard& operator=(const SoundBoard&) = delete;

  // The player's sound switch.
  bool On() const { return soundOn_; }
  // Plays the wave if sounds are on; with sounds off nothing is played at all.
  void Play(Sound sound);
  // Starts the music unless it has already been asked for (even silently, with sounds off).
  void StartMusicGuarded();
  // Stops the music and forgets that it was asked for.
  void StopMusic();
  // Switches the sounds off, which stops the music at once, or on, which starts the music from
  // its beginning whatever was asked before.
  void Toggle();
  // The same switch for the mute key, which works anywhere: the music stays asked for or not as
  // it was, so switching on starts it (from its beginning) only where it belongs, never in play.
  void ToggleKeepingMusicWish();
  // The music's and the effects' volumes, 0 (silent) to kFullVolume (as made), heard at once.
  // The sound switch above stays the master: off, nothing plays at all.
  void SetVolumes(uint8_t music, uint8_t effects);

  WaveCatalogue& Waves() { return waves_; }

 private:
  SoundDevice& device_;
  WaveCatalogue waves_;
  bool& soundOn_;
  bool& musicPlaying_;
};

}  // namespace quillox
