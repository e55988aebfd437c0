// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound card through SDL2_mixer. Effects are started on any free mixer channel, and the
// mixer gets more channels when all are busy, so a sounding copy is never cut short; a looped
// wave keeps a channel of its own that no effect takes.
//
// The mix is kept in floating point, so that copies adding up above full scale are not clipped
// channel by channel, and a limiter on the mix brings such peaks below full scale; a single
// sound passes at its own level. The music's and the effects' volumes act on each channel before
// the mix, so the limiter sees what is heard; a channel glides to a new volume at the pace of the
// fades. A stopped wave fades out over a few milliseconds instead of
// stepping to silence, which clicks; so does the whole mix when the program goes to the
// background, and it fades in again on return.
//
// While nothing can be heard the mixer's thread sleeps (RestWhileSilent), and waves are converted
// for the mixer on a thread of their own (wave_loader.h).
//
// The game opens the device once its first picture shows and SDL2_mixer has loaded after it
// (OpenOnceLoaded, mixer_library.h): neither the library nor a sound server's connection may hold
// the window back. The waves loaded and the sounds played before are kept until then, and the
// sounds start then: the logo's sound as the logo shows.
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <SDL_mixer.h>

#include "frontends/sdl/mix_limiter.h"
#include "frontends/sdl/mixer_library.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/wave_loader.h"
#include "platform/api/sound_device.h"

namespace quillox {

class SdlSound : public SoundDevice {
 public:
  enum class Opening { kNow, kWhenAsked };
  // Opens the audio device now, or when Open is called; without one the game runs silently.
  explicit SdlSound(SdlClock& clock, Opening opening = Opening::kNow);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the device now, waiting for SDL2_mixer if it is still loading; later calls do nothing.
  void Open();
  // Starts loading SDL2_mixer, and opens the device once it has loaded; never waits.
  void OpenOnceLoaded();

  // Until the device has been tried, it is taken to be there.
  bool Available() override { return open_ || !tried_; }
  // The file's bytes must stay while the device lives: the wave is converted later.
  int Load(std::span<const unsigned char> waveFile) override;
  void PlayOnce(int handle) override;
  void PlayLooped(int handle) override;
  void Stop(int handle) override;
  void SetMuted(bool muted) override;
  void SetVolumes(float music, float effects) override;

  // Called after every frame: while no channel sounds, the mixer's thread is held until the next
  // sound. SDL's own pause would not do: a paused device's thread still wakes for every pass to
  // send silence. Held, the thread waits on the audio device's lock, which it takes before it
  // mixes a pass, so the next sound starts with its first sample in the very next pass, and what
  // was mixed before has gone to the device. (Muted in the background the channels are only
  // paused, and the device goes on sending silence.)
  void RestWhileSilent();

  // How long a stopped wave takes to fade out, and the muted mix to fade out or in.
  static constexpr int kFadeOutMs = 6;

 private:
  // One channel's fade-out, read by the mixer's thread.
  struct FadeOut {
    int frames = 1;  // the whole fade, set before the mixer sees it
    std::atomic<int> framesLeft{0};
    std::atomic<bool> running{false};
  };

  // One channel's volume: the music's or the effects', which the gain of the channel's samples
  // glides to, read by the mixer's thread.
  struct ChannelVolume {
    const std::atomic<float>* target = nullptr;  // set while the channel is silent
    float gain = 1.0f;                           // the mixer's thread's own once it sounds
    float step = 1.0f;                           // per frame
  };

  // The mix's fade for the background mute: the game's thread sets `muted`, the mixer's thread
  // moves the gain towards it a step a frame and says when it has reached silence.
  struct MuteFade {
    std::atomic<bool> muted{false};
    std::atomic<bool> silent{false};
    float gain = 1.0f;  // the mixer's thread's own
    float step = 1.0f;  // per frame, set before the mixer sees it
  };

  // A sound started before the device was opened.
  struct Waiting {
    int handle;
    bool looped;
  };

  Mix_Chunk* ChunkOf(int handle);
  void StartWaitingSounds();
  // Lets a resting mixer's thread go on.
  void Wake();
  bool IsLoopChannel(int channel) const;
  // A channel that sounds nothing and belongs to no looped wave, made if need be.
  int FreeChannel();
  void FadeOutChannel(int channel);
  // Starts `chunk` on `channel` at `volume`, `loops` as SDL_mixer counts them; the channel, or -1.
  int StartOnChannel(int channel, Mix_Chunk* chunk, int loops, const std::atomic<float>& volume);

  static void ApplyVolume(int channel, void* stream, int bytes, void* volume);
  static void ApplyFadeOut(int channel, void* stream, int bytes, void* fade);
  static void FadeOutDone(int channel, void* fade);
  static void FinishMix(void* sound, Uint8* stream, int bytes);

  SdlClock& clock_;
  const MixerFunctions* mix_ = nullptr;  // once open
  bool tried_ = false;
  bool open_ = false;
  std::vector<std::span<const unsigned char>> wavesWaiting_;  // by handle, until the device opens
  std::vector<Waiting> soundsWaiting_;
  bool floatMix_ = false;  // the mix is in 32-bit floats: the limiter and the fades can work
  int sampleRate_ = 0;
  bool muted_ = false;
  SDL_AudioDeviceID device_ = 0;  // the mixer's device, while known for sure
  bool resting_ = false;          // the device's lock is held, and its thread with it
  WaveLoader waves_;              // by handle
  std::map<int, int> loopChannelOfHandle_;
  std::vector<std::unique_ptr<FadeOut>> fades_;  // by channel; each stays where it is
  std::atomic<float> musicVolume_{1.0f};
  std::atomic<float> effectsVolume_{1.0f};
  std::vector<std::unique_ptr<ChannelVolume>> volumes_;  // by channel; each stays where it is
  MixLimiter limiter_;
  MuteFade muteFade_;
};

}  // namespace quillox
