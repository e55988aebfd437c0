// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Converts waves to the mixer's format on a thread of its own. The conversion (to 32-bit floats,
// two channels, the device's rate) writes sixteen times the wave's bytes, megabytes of new
// memory that took most of the start-up's own time; the window and the first picture need none of
// it. The thread runs at the lowest priority, so that it takes only what the game leaves of the
// processor; a wave asked for before the thread has it ready is converted at once by the one
// asking, who never waits for the thread.
#include <cstddef>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "frontends/sdl/mixer_library.h"

namespace quillox {

class WaveLoader {
 public:
  WaveLoader() = default;
  ~WaveLoader() { Clear(); }
  WaveLoader(const WaveLoader&) = delete;
  WaveLoader& operator=(const WaveLoader&) = delete;

  // Before the first Add, on the thread that adds: the open mixer's functions.
  void Open(const MixerFunctions& mixer);
  // Queues a RIFF WAVE file for the open mixer; its bytes must stay until it is converted (until
  // Clear at the latest). Returns the number that Chunk takes.
  int Add(std::span<const unsigned char> waveFile);
  // The converted wave; null if the mixer could not take it.
  Mix_Chunk* Chunk(int handle);
  // Stops the thread (after the wave it is on), then frees every wave: the mixer must no longer
  // play any of them.
  void Clear();

 private:
  struct Wave {
    std::span<const unsigned char> file;
    bool taken = false;  // someone is converting it, or has
    bool done = false;
    Mix_Chunk* chunk = nullptr;
  };

  void Work();
  // Converts wave `index` with `lock` let go meanwhile, and keeps the first copy made of it.
  void Convert(std::size_t index, std::unique_lock<std::mutex>& lock);

  const MixerFunctions* mixer_ = nullptr;
  std::mutex mutex_;
  std::vector<Wave> waves_;
  std::thread worker_;
  bool working_ = false;   // the worker is on its way through the queue
  bool stopping_ = false;  // the worker is to take no further wave
};

}  // namespace quillox
