// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quillox {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 12 ms of sound per mixing pass: a hit is heard with the frame that made it.
constexpr int kSamplesPerPass = 512;
// The longest the game waits for the mix to fade out before it holds every sound: the fade and
// two passes of the mixer, with room to spare for a busy machine. A device that no longer
// answers costs no more than this.
constexpr uint32_t kLongestMuteWaitMs = 60;

// The device SDL_mixer opened, which it does not tell: the only audio device open (the game opens
// no other), or none when that is not so.
SDL_AudioDeviceID MixerDevice() {
  constexpr SDL_AudioDeviceID kHighestToAsk = 32;
  SDL_AudioDeviceID found = 0;
  for (SDL_AudioDeviceID device = 1; device <= kHighestToAsk; ++device) {
    if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) continue;
    if (found != 0) return 0;
    found = device;
  }
  return found;
}

// A volume as SDL_mixer's channels take it.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// What SDL_mixer would read as a wave; anything else is refused at once, as its conversion waits.
bool IsRiffWave(std::span<const unsigned char> file) {
  constexpr std::size_t kHeader = 12;
  return file.size() >= kHeader && std::equal(file.begin(), file.begin() + 4, "RIFF") &&
         std::equal(file.begin() + 8, file.begin() + 12, "WAVE");
}

}  // namespace

SdlSound::SdlSound(SdlClock& clock, Opening opening) : clock_(clock) {
  if (opening == Opening::kNow) Open();
}

void SdlSound::Open() {
  if (tried_) return;
  tried_ = true;
  mix_ = Mixer();
  if (mix_ != nullptr && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (mix_->openAudio(kSampleRate, AUDIO_F32SYS, kStereo, kSamplesPerPass) == 0) {
      open_ = true;
    } else {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!open_) {
    wavesWaiting_.clear();
    soundsWaiting_.clear();
    return;
  }
  device_ = MixerDevice();
  Uint16 format = 0;
  int channels = 0;
  mix_->querySpec(&sampleRate_, &format, &channels);
  floatMix_ = format == AUDIO_F32SYS && channels == kStereo;
  if (floatMix_) {
    limiter_ = MixLimiter(sampleRate_);
    muteFade_.step = 1000.0f / static_cast<float>(sampleRate_ * kFadeOutMs);
    // Muted before the device opened (the program went to the background): silent from the start.
    muteFade_.muted = muted_;
    muteFade_.gain = muted_ ? 0.0f : 1.0f;
    mix_->setPostMix(FinishMix, this);
  }
  waves_.Open(*mix_);
  for (const std::span<const unsigned char> file : wavesWaiting_)
    waves_.Add(file);
  wavesWaiting_.clear();
  StartWaitingSounds();
}

void SdlSound::OpenOnceLoaded() {
  if (tried_) return;
  StartLoadingMixer();
  if (MixerLoaded()) Open();
}

void SdlSound::StartWaitingSounds() {
  const std::vector<Waiting> waiting = std::move(soundsWaiting_);
  soundsWaiting_.clear();
  for (const Waiting& sound : waiting) {
    if (sound.looped) {
      PlayLooped(sound.handle);
    } else {
      PlayOnce(sound.handle);
    }
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  // Closing the device waits for its thread, which must not be held then.
  Wake();
  mix_->setPostMix(nullptr, nullptr);
  mix_->haltChannel(-1);
  waves_.Clear();
  mix_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Load(std::span<const unsigned char> waveFile) {
  if (!Available() || !IsRiffWave(waveFile)) return -1;
  if (!open_) {
    wavesWaiting_.push_back(waveFile);
    return static_cast<int>(wavesWaiting_.size()) - 1;
  }
  return waves_.Add(waveFile);
}

Mix_Chunk* SdlSound::ChunkOf(int handle) {
  return open_ ? waves_.Chunk(handle) : nullptr;
}

bool SdlSound::IsLoopChannel(int channel) const {
  for (const auto& [handle, loopChannel] : loopChannelOfHandle_) {
    if (loopChannel == channel) return true;
  }
  return false;
}

int SdlSound::FreeChannel() {
  const int channels = mix_->allocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (!mix_->playing(channel) && !IsLoopChannel(channel)) return channel;
  }
  mix_->allocateChannels(channels * 2);
  return channels;
}

void SdlSound::PlayOnce(int handle) {
  if (!tried_) {
    // A second copy waiting would only start with the first one, the same sound louder.
    for (const Waiting& sound : soundsWaiting_) {
      if (sound.handle == handle && !sound.looped) return;
    }
    soundsWaiting_.push_back({handle, false});
    return;
  }
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  Wake();
  const int channel = StartOnChannel(FreeChannel(), chunk, 0, effectsVolume_);
  if (muted_ && channel >= 0) mix_->pause(channel);
}

void SdlSound::PlayLooped(int handle) {
  if (!tried_) {
    for (const Waiting& sound : soundsWaiting_) {
      if (sound.handle == handle && sound.looped) return;
    }
    soundsWaiting_.push_back({handle, true});
    return;
  }
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  Wake();
  auto loop = loopChannelOfHandle_.find(handle);
  if (loop == loopChannelOfHandle_.end()) {
    loop = loopChannelOfHandle_.emplace(handle, FreeChannel()).first;
  }
  // Starting a channel that sounds replaces what it plays: the loop restarts from its beginning.
  StartOnChannel(loop->second, chunk, -1, musicVolume_);
  if (muted_) mix_->pause(loop->second);
}

void SdlSound::Stop(int handle) {
  if (!tried_) {
    std::erase_if(soundsWaiting_,
                  [handle](const Waiting& sound) { return sound.handle == handle; });
    return;
  }
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  const int channels = mix_->allocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (mix_->playing(channel) && mix_->getChunk(channel) == chunk) FadeOutChannel(channel);
  }
}

int SdlSound::StartOnChannel(int channel, Mix_Chunk* chunk, int loops,
                             const std::atomic<float>& volume) {
  // A sounding channel started anew drops its effects, the volume's among them: it is stopped
  // first, and the volume put on while it is silent, so that its first pass already has it.
  // Effects left by a start that failed go too.
  mix_->haltChannel(channel);
  mix_->unregisterAllEffects(channel);
  if (floatMix_) {
    while (static_cast<int>(volumes_.size()) <= channel)
      volumes_.push_back(std::make_unique<ChannelVolume>());
    ChannelVolume& channelVolume = *volumes_[channel];
    channelVolume.target = &volume;
    channelVolume.gain = volume;
    channelVolume.step = 1000.0f / static_cast<float>(sampleRate_ * kFadeOutMs);
    // Not played at all rather than louder than asked.
    if (mix_->registerEffect(channel, ApplyVolume, nullptr, &channelVolume) == 0) return -1;
  } else {
    mix_->volume(channel, MixerVolume(volume));
  }
  return mix_->playChannelTimed(channel, chunk, loops, -1);
}

// Runs on the mixer's thread, on the channel's own samples before they join the mix. A change of
// volume is a slope as steep as the fades', never a step, which clicks.
void SdlSound::ApplyVolume(int /*channel*/, void* stream, int bytes, void* volume) {
  auto& v = *static_cast<ChannelVolume*>(volume);
  const float target = *v.target;
  auto* samples = static_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(float) * kStereo);
  for (int i = 0; i < frames; ++i) {
    v.gain =
        v.gain < target ? std::min(v.gain + v.step, target) : std::max(v.gain - v.step, target);
    samples[2 * i] *= v.gain;
    samples[2 * i + 1] *= v.gain;
  }
}

void SdlSound::SetVolumes(float music, float effects) {
  musicVolume_ = std::clamp(music, 0.0f, 1.0f);
  effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
  // The float mix's channels glide to it by themselves; without it, the channels' own volumes
  // step, as its stops do.
  if (!open_ || floatMix_) return;
  const int channels = mix_->allocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel)
    mix_->volume(channel, MixerVolume(IsLoopChannel(channel) ? musicVolume_ : effectsVolume_));
}

void SdlSound::FadeOutChannel(int channel) {
  if (!floatMix_) {
    mix_->haltChannel(channel);
    return;
  }
  while (static_cast<int>(fades_.size()) <= channel)
    fades_.push_back(std::make_unique<FadeOut>());
  FadeOut& fade = *fades_[channel];
  if (fade.running) return;  // already on its way out
  fade.frames = sampleRate_ * kFadeOutMs / 1000;
  fade.framesLeft = fade.frames;
  fade.running = true;
  if (mix_->registerEffect(channel, ApplyFadeOut, FadeOutDone, &fade) == 0) {
    fade.running = false;
    mix_->haltChannel(channel);
    return;
  }
  // Silent from the end of the fade. The mixer halts an expired channel before it mixes a pass,
  // so the channel must live until a whole pass has gone through the fade.
  mix_->expireChannel(channel, kFadeOutMs + 2 * kSamplesPerPass * 1000 / kSampleRate);
}

// Runs on the mixer's thread, on the channel's own samples before they join the mix.
void SdlSound::ApplyFadeOut(int /*channel*/, void* stream, int bytes, void* fade) {
  auto& f = *static_cast<FadeOut*>(fade);
  auto* samples = static_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(float) * kStereo);
  int left = f.framesLeft;
  for (int i = 0; i < frames; ++i) {
    const float gain = left > 0 ? static_cast<float>(left) / static_cast<float>(f.frames) : 0.0f;
    samples[2 * i] *= gain;
    samples[2 * i + 1] *= gain;
    if (left > 0) --left;
  }
  f.framesLeft = left;
}

void SdlSound::FadeOutDone(int /*channel*/, void* fade) {
  static_cast<FadeOut*>(fade)->running = false;
}

// Runs on the mixer's thread, on the whole mix.
void SdlSound::FinishMix(void* sound, Uint8* stream, int bytes) {
  auto& self = *static_cast<SdlSound*>(sound);
  const std::span<float> samples(reinterpret_cast<float*>(stream),
                                 static_cast<std::size_t>(bytes) / sizeof(float));
  self.limiter_.Process(samples);
  MuteFade& fade = self.muteFade_;
  const bool muted = fade.muted;
  for (std::size_t i = 0; i + 1 < samples.size(); i += kStereo) {
    fade.gain =
        muted ? std::max(fade.gain - fade.step, 0.0f) : std::min(fade.gain + fade.step, 1.0f);
    samples[i] *= fade.gain;
    samples[i + 1] *= fade.gain;
  }
  fade.silent = muted && fade.gain == 0.0f;
}

// Paused rather than silenced: the music goes on from where it was, not from its beginning. The
// mix fades out before the pause and in after it, as a stopped wave does: a step to silence and
// back clicks.
void SdlSound::SetMuted(bool muted) {
  muted_ = muted;
  if (!open_) return;
  if (muted) {
    if (floatMix_) {
      muteFade_.muted = true;
      // A resting mix is silent already, and its thread could not fade it.
      const uint32_t start = clock_.Ticks();
      while (!resting_ && !muteFade_.silent && clock_.Ticks() - start < kLongestMuteWaitMs)
        clock_.Sleep(1);
    }
    mix_->pause(-1);
  } else {
    Wake();
    muteFade_.muted = false;
    mix_->resume(-1);
  }
}

void SdlSound::RestWhileSilent() {
  if (!open_ || resting_ || device_ == 0 || mix_->playing(-1) != 0) return;
  SDL_LockAudioDevice(device_);
  resting_ = true;
}

void SdlSound::Wake() {
  if (!resting_) return;
  resting_ = false;
  SDL_UnlockAudioDevice(device_);
}

}  // namespace quillox
