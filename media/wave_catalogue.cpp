// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_catalogue.h"

#include <array>
#include <stdexcept>

#include "media/ascii_case.h"
#include "media/embedded_assets.h"

namespace quillox {
namespace {

struct WaveSetting {
  const char* name;
  bool looped;
};
constexpr std::array<WaveSetting, 6> kWaves = {{
    {"bum", false},
    {"hudba", true},
    {"bum2", false},
    {"cinel", false},
    {"bum3", false},
    {"intro", false},
}};

}  // namespace

WaveCatalogue::WaveCatalogue(SoundDevice& device) : device_(device) {
  for (const WaveSetting& setting : kWaves) {
    const auto bytes = FindEmbeddedAsset(std::string("assets/sounds/") + setting.name + ".wav");
    // Checked before the device is asked for, so a missing wave throws even on a machine without
    // sound.
    if (bytes.empty())
      throw std::runtime_error(std::string("wave '") + setting.name + "' is missing");
    WaveItem item{setting.name, setting.looped, -1};
    // Without a device the handle stays -1, yet the item is still listed, so Find works the same
    // and Play and Stop merely report.
    if (device_.Available()) item.handle = device_.Load(bytes);
    items_.push_back(std::move(item));
  }
}

// The list is filled in the constructor alone, so a returned reference is not invalidated by later
// growth.
WaveItem& WaveCatalogue::Find(std::string_view name) {
  for (WaveItem& item : items_) {
    if (EqualIgnoringAsciiCase(item.name, name)) return item;
  }
  throw std::runtime_error("no wave named '" + std::string(name) + "'");
}

void WaveCatalogue::Play(WaveItem& item) {
  // Told before the handle is checked, so plays are reported even when nothing can sound.
  if (onAction) onAction(item, WaveAction::kPlay);
  // Handle 0 counts as a loaded wave; only negative ones are skipped.
  if (item.handle < 0) return;
  if (item.looped) {
    device_.PlayLooped(item.handle);
  } else {
    device_.PlayOnce(item.handle);
  }
}

void WaveCatalogue::Stop(WaveItem& item) {
  if (onAction) onAction(item, WaveAction::kStop);
  if (item.handle >= 0) device_.Stop(item.handle);
}

}  // namespace quillox
