// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>

namespace quillox {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 12 ms of sound per mixing pass: a hit is heard with the frame that made it.
constexpr int kSamplesPerPass = 512;
// The longest the game waits for the mix to fade out before it holds every sound: the fade and
// two passes of the mixer, with room to spare for a busy machine. A device that no longer
// answers costs no more than this.
constexpr Uint32 kLongestMuteWaitMs = 60;

}  // namespace

SdlSound::SdlSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kSamplesPerPass) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&sampleRate_, &format, &channels);
  floatMix_ = format == AUDIO_F32SYS && channels == kStereo;
  if (floatMix_) {
    limiter_ = MixLimiter(sampleRate_);
    muteFade_.step = 1000.0f / static_cast<float>(sampleRate_ * kFadeOutMs);
    Mix_SetPostMix(FinishMix, this);
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_)
    Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Load(std::span<const unsigned char> waveFile) {
  if (!open_) return -1;
  SDL_RWops* stream = SDL_RWFromConstMem(waveFile.data(), static_cast<int>(waveFile.size()));
  if (!stream) return -1;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
  if (!chunk) return -1;
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

Mix_Chunk* SdlSound::ChunkOf(int handle) const {
  if (!open_ || handle < 0 || handle >= static_cast<int>(chunks_.size())) return nullptr;
  return chunks_[handle];
}

bool SdlSound::IsLoopChannel(int channel) const {
  for (const auto& [handle, loopChannel] : loopChannelOfHandle_) {
    if (loopChannel == channel) return true;
  }
  return false;
}

int SdlSound::FreeChannel() {
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (!Mix_Playing(channel) && !IsLoopChannel(channel)) return channel;
  }
  Mix_AllocateChannels(channels * 2);
  return channels;
}

void SdlSound::PlayOnce(int handle) {
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(FreeChannel(), chunk, 0);
  if (muted_ && channel >= 0) Mix_Pause(channel);
}

void SdlSound::PlayLooped(int handle) {
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  auto loop = loopChannelOfHandle_.find(handle);
  if (loop == loopChannelOfHandle_.end()) {
    loop = loopChannelOfHandle_.emplace(handle, FreeChannel()).first;
  }
  // Starting a channel that sounds replaces what it plays: the loop restarts from its beginning.
  Mix_PlayChannel(loop->second, chunk, -1);
  if (muted_) Mix_Pause(loop->second);
}

void SdlSound::Stop(int handle) {
  Mix_Chunk* chunk = ChunkOf(handle);
  if (!chunk) return;
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) FadeOutChannel(channel);
  }
}

void SdlSound::FadeOutChannel(int channel) {
  if (!floatMix_) {
    Mix_HaltChannel(channel);
    return;
  }
  while (static_cast<int>(fades_.size()) <= channel)
    fades_.push_back(std::make_unique<FadeOut>());
  FadeOut& fade = *fades_[channel];
  if (fade.running) return;  // already on its way out
  fade.frames = sampleRate_ * kFadeOutMs / 1000;
  fade.framesLeft = fade.frames;
  fade.running = true;
  if (Mix_RegisterEffect(channel, ApplyFadeOut, FadeOutDone, &fade) == 0) {
    fade.running = false;
    Mix_HaltChannel(channel);
    return;
  }
  // Silent from the end of the fade. The mixer halts an expired channel before it mixes a pass,
  // so the channel must live until a whole pass has gone through the fade.
  Mix_ExpireChannel(channel, kFadeOutMs + 2 * kSamplesPerPass * 1000 / kSampleRate);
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
      const Uint32 start = SDL_GetTicks();
      while (!muteFade_.silent && SDL_GetTicks() - start < kLongestMuteWaitMs)
        SDL_Delay(1);
    }
    Mix_Pause(-1);
  } else {
    muteFade_.muted = false;
    Mix_Resume(-1);
  }
}

}  // namespace quillox
