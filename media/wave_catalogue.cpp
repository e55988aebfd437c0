#include "media/wave_catalogue.h"

#include <array>
#include <stdexcept>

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

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

WaveCatalogue::WaveCatalogue(SoundDevice& device) : device_(device) {
  for (const WaveSetting& setting : kWaves) {
    const auto bytes = FindEmbeddedAsset(std::string("assets/sounds/") + setting.name + ".wav");
    if (bytes.empty()) throw std::runtime_error(std::string("Wave '") + setting.name + "' chybí");
    WaveItem item{setting.name, setting.looped, 0, -1};
    if (device_.Available()) item.handle = device_.Load(bytes);
    items_.push_back(std::move(item));
  }
}

WaveItem& WaveCatalogue::FindWave(std::string_view name) {
  for (WaveItem& item : items_) {
    if (SameIgnoringCase(item.Name, name)) return item;
  }
  throw std::runtime_error("Wave '" + std::string(name) + "' nenalezen");
}

void WaveCatalogue::Play(WaveItem& item) {
  if (onAction) onAction(item, WaveAction::kPlay);
  if (item.handle < 0) return;
  if (item.Looped) {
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
