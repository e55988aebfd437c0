// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/wave_loader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace quillox {
namespace {

constexpr int kLowestPriority = 19;

}  // namespace

void WaveLoader::Open(const MixerFunctions& mixer) {
  mixer_ = &mixer;
  // SDL picks its sample converters on the first conversion of the process, unguarded: two
  // threads making their first at once can find none, and a wave is lost (one start in a hundred
  // on a busy machine). One conversion planned here, before the worker exists, has them picked.
  SDL_AudioCVT plan;
  SDL_BuildAudioCVT(&plan, AUDIO_U8, 1, 22050, AUDIO_F32SYS, 2, 44100);
}

int WaveLoader::Add(std::span<const unsigned char> waveFile) {
  std::unique_lock lock(mutex_);
  waves_.push_back({waveFile});
  if (!working_) {
    // A worker that ran out of waves has ended or is about to: it is joined before the next.
    if (worker_.joinable()) {
      lock.unlock();
      worker_.join();
      lock.lock();
    }
    stopping_ = false;
    // Where no thread can be had (a browser page), each wave is converted when first asked for.
    try {
      worker_ = std::thread(&WaveLoader::Work, this);
      working_ = true;
    } catch (const std::system_error&) {
      working_ = false;
    }
  }
  return static_cast<int>(waves_.size()) - 1;
}

Mix_Chunk* WaveLoader::Chunk(int handle) {
  std::unique_lock lock(mutex_);
  if (handle < 0 || handle >= static_cast<int>(waves_.size())) return nullptr;
  const auto index = static_cast<std::size_t>(handle);
  // Even a wave the worker is on is converted here: at its priority, on a busy machine, the
  // worker could take seconds over it.
  if (!waves_[index].done) Convert(index, lock);
  return waves_[index].chunk;
}

void WaveLoader::Clear() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (worker_.joinable()) worker_.join();
  for (Wave& wave : waves_) {
    if (wave.chunk) mixer_->freeChunk(wave.chunk);
  }
  waves_.clear();
}

void WaveLoader::Work() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
  std::unique_lock lock(mutex_);
  for (std::size_t index = 0; index < waves_.size() && !stopping_; ++index) {
    if (!waves_[index].taken) Convert(index, lock);
  }
  working_ = false;
}

void WaveLoader::Convert(std::size_t index, std::unique_lock<std::mutex>& lock) {
  waves_[index].taken = true;
  const std::span<const unsigned char> file = waves_[index].file;
  lock.unlock();
  Mix_Chunk* chunk = nullptr;
  if (SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))) {
    chunk = mixer_->loadWavRw(stream, 1);
  }
  lock.lock();
  // The vector may have grown meanwhile: the wave is found by its index again.
  Wave& wave = waves_[index];
  if (wave.done) {
    if (chunk) mixer_->freeChunk(chunk);
    return;
  }
  wave.chunk = chunk;
  wave.done = true;
}

}  // namespace quillox
