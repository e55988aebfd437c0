#pragma once
// The sound card through SDL2_mixer. Effects are started on any free mixer channel, and the
// mixer gets more channels when all are busy, so a sounding copy is never cut short; a looped
// wave keeps a channel of its own that no effect takes.
#include <map>
#include <vector>

#include <SDL_mixer.h>

#include "platform/api/sound_device.h"

namespace quillox {

class SdlSound : public SoundDevice {
 public:
  // Opens the audio device; without one the game runs silently.
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool Available() override { return open_; }
  int Load(std::span<const unsigned char> waveFile) override;
  void PlayOnce(int handle) override;
  void PlayLooped(int handle) override;
  void Stop(int handle) override;
  void SetMuted(bool muted) override;

 private:
  Mix_Chunk* ChunkOf(int handle) const;
  bool IsLoopChannel(int channel) const;
  // A channel that sounds nothing and belongs to no looped wave, made if need be.
  int FreeChannel();

  bool open_ = false;
  bool muted_ = false;
  std::vector<Mix_Chunk*> chunks_;  // by handle
  std::map<int, int> loopChannelOfHandle_;
};

}  // namespace quillox
