#pragma once
// The desktop of a simulated machine: its resolution, the caption, and error boxes on stderr.
#include <iostream>
#include <optional>
#include <string>

#include "platform/api/desktop.h"
#include "platform/api/sound_device.h"

namespace quillox {

class HeadlessDesktop : public Desktop {
 public:
  int LogicalDpi() override { return dpi; }
  void SetCaption(const std::string& caption) override { this->caption = caption; }
  void ShowErrorBox(const std::string& text) override { std::cerr << text << "\n"; }
  void HidePointer() override {}

  int dpi = 96;
  std::string caption;
};

// Sounds are not played, only counted in by the game's own record of Play and Stop.
class SilentSoundDevice : public SoundDevice {
 public:
  explicit SilentSoundDevice(bool available) : available_(available) {}
  bool Available() override { return available_; }
  int Load(std::span<const unsigned char> /*waveFile*/) override { return loaded_++; }
  void PlayOnce(int /*handle*/) override {}
  void PlayLooped(int /*handle*/) override {}
  void Stop(int /*handle*/) override {}

 private:
  bool available_;
  int loaded_ = 0;
};

}  // namespace quillox
