#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

namespace quillox {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms of sound per mixing pass: short enough that a hit is heard with its frame.
constexpr int kSamplesPerPass = 1024;

}  // namespace

SdlSound::SdlSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerPass) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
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
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  }
}

// Paused rather than silenced: the music goes on from where it was, not from its beginning.
void SdlSound::SetMuted(bool muted) {
  muted_ = muted;
  if (!open_) return;
  if (muted) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace quillox
