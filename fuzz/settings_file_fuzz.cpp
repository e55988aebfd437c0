// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: reading it must never crash, whatever a hand-edited file holds.
#include <cstdint>
#include <string_view>

#include "core/settings_file.h"
#include "core/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillox::Settings settings;
  quillox::ReadSettingsValues(quillox::ParseSettingsSection(text), settings);
  return 0;
}
