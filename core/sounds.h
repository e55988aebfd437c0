// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sounds by what they mean, and the rules for playing them: nothing plays with the
// sounds off, and the music is started only when it has not been asked for already.
#include <cstdint>
#include <string_view>

namespace quillox {

struct World;

enum class Sound : uint8_t {
  kBrickBroken,
  kWallBounce,
  kPaddleBounce,
  kBallLost,
  kSecretUnlocked,
  kMusic,  // loops
  kLogo,
  kHiddenSettingsOpened,
};

// The stored wave that sounds for `sound`: "bum", "bum2", ... (several sounds share a wave).
std::string_view WaveName(Sound sound);

// Plays the wave if sounds are on; with sounds off nothing is played at all.
void PlaySound(World& world, Sound sound);
// Starts the music unless it has already been asked for (even silently, with sounds off).
void StartMusicGuarded(World& world);
// Stops the music and forgets that it was asked for.
void StopMusic(World& world);
// Switches the sounds off, which stops the music at once, or on, which starts the music from its
// beginning whatever was asked before.
void ToggleSounds(World& world);

}  // namespace quillox
