// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound card: waves are loaded once and then played by number, several copies at once.
#include <cstdint>
#include <span>

namespace quillox {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // False when there is no sound device: every call below then does nothing.
  virtual bool Available() = 0;
  // Loads a RIFF WAVE file; returns its handle, or -1 when the device cannot take it.
  virtual int Load(std::span<const unsigned char> waveFile) = 0;
  // Plays a copy from its start alongside any copies still sounding.
  virtual void PlayOnce(int handle) = 0;
  // Plays from its start, over and over, on a channel of its own (restarting it if it sounds).
  virtual void PlayLooped(int handle) = 0;
  // Silences every copy of the wave.
  virtual void Stop(int handle) = 0;
  // Muted, everything sounding holds where it is, and sounds started meanwhile wait with it;
  // unmuted, they all go on from there.
  virtual void SetMuted(bool muted) = 0;
  // How loud the looped waves (the music) and the waves played once (the effects) sound, each a
  // factor of the waves' own amplitude: 0 silent, 1 as made. Heard at once, also in the copies
  // already sounding, which glide to it rather than step.
  virtual void SetVolumes(float music, float effects) = 0;
};

}  // namespace quillox
