// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/wave_loader.h"

#include <sys/resource.h>
#include <unistd.h>

namespace quillox {
namespace {

constexpr int kLowestPriority = 19;

}  // namespace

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
    working_ = true;
    worker_ = std::thread(&WaveLoader::Work, this);
  }
  return static_cast<int>(waves_.size()) - 1;
}

Mix_Chunk* WaveLoader::Chunk(int handle) {
  std::unique_lock lock(mutex_);
  if (handle < 0 || handle >= static_cast<int>(waves_.size())) return nullptr;
  const auto index = static_cast<std::size_t>(handle);
  if (waves_[index].state == State::kQueued) {
    waves_[index].state = State::kConverting;
    Convert(index, lock);
  }
  converted_.wait(lock, [&] { return waves_[index].state == State::kDone; });
  return waves_[index].chunk;
}

void WaveLoader::Clear() {
  if (worker_.joinable()) worker_.join();
  for (Wave& wave : waves_) {
    if (wave.chunk) Mix_FreeChunk(wave.chunk);
  }
  waves_.clear();
}

void WaveLoader::Work() {
  // The lowest priority: the conversions wait for whatever the game's start-up leaves of the
  // processor, and a wave needed sooner is converted by the one who needs it.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
  std::unique_lock lock(mutex_);
  for (std::size_t index = 0; index < waves_.size(); ++index) {
    if (waves_[index].state != State::kQueued) continue;
    waves_[index].state = State::kConverting;
    Convert(index, lock);
  }
  working_ = false;
}

void WaveLoader::Convert(std::size_t index, std::unique_lock<std::mutex>& lock) {
  const std::span<const unsigned char> file = waves_[index].file;
  lock.unlock();
  Mix_Chunk* chunk = nullptr;
  if (SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))) {
    chunk = Mix_LoadWAV_RW(stream, 1);
  }
  lock.lock();
  // The vector may have grown meanwhile: the wave is found by its index again.
  waves_[index].chunk = chunk;
  waves_[index].state = State::kDone;
  converted_.notify_all();
}

}  // namespace quillox
