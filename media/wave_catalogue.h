// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six named waves of the game and their playing rules: effects sound alongside any copies
// still sounding, the music loops on a channel of its own, Stop silences every copy.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/sound_device.h"

namespace quillox {

struct WaveItem {
  std::string name;
  bool looped = false;
  int handle = -1;  // the device's buffer; -1 without a sound device
};

enum class WaveAction { kPlay, kStop };

class WaveCatalogue {
 public:
  // Loads the waves carried by the program into the device (silently nothing without one).
  // Throws std::runtime_error when a wave is missing from the program.
  explicit WaveCatalogue(SoundDevice& device);

  // The item called `name`, whatever the letter case. Throws std::runtime_error with
  // "no wave named '<name>'" for a name the list does not hold.
  WaveItem& Find(std::string_view name);
  void Play(WaveItem& item);
  void Stop(WaveItem& item);

  const std::vector<WaveItem>& Items() const { return items_; }
  // Told of every Play and Stop, for the simulator's record of sounds.
  std::function<void(const WaveItem&, WaveAction)> onAction;

 private:
  SoundDevice& device_;
  std::vector<WaveItem> items_;
};

}  // namespace quillox
