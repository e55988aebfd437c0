// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: reading it must never crash, whatever a hand-edited file holds,
// and a save over it must read back as exactly what was saved, the packs' tables included.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/high_score_table.h"
#include "core/settings_file.h"
#include "core/settings_text.h"

namespace {

bool SameValues(const quillox::Settings& a, const quillox::Settings& b) {
  return a.controlDevice == b.controlDevice && a.gameSpeed == b.gameSpeed &&
         a.soundOn == b.soundOn && a.playerName == b.playerName &&
         a.highScoreNames == b.highScoreNames && a.highScorePoints == b.highScorePoints &&
         a.language == b.language && a.packTables == b.packTables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillox::Settings settings;
  quillox::ReadSettingsValues(quillox::ParseSettingsSection(text), settings);

  // Saved with other values, the file reads back as those values, and saving them again
  // changes nothing.
  quillox::Settings changed = settings;
  changed.playerName = settings.playerName == "EVA" ? "PETR" : "EVA";
  changed.language = settings.language == "de" ? "en" : "de";
  changed.highScorePoints[4] = settings.highScorePoints[4] == 7 ? 8 : 7;
  changed.soundOn = !changed.soundOn;
  // A game of a pack the file has a table for, and of one it may lack.
  if (!changed.packTables.empty())
    quillox::InsertHighScore(changed.packTables.begin()->second, 100, "EVA");
  quillox::InsertHighScore(changed.packTables["Jaro ]\\"], 7, "PETR");
  const std::string saved = quillox::UpdateSettingsText(text, changed);
  quillox::Settings back;
  quillox::ReadSettingsValues(quillox::ParseSettingsSection(saved), back);
  if (!SameValues(back, changed)) std::abort();
  if (quillox::UpdateSettingsText(saved, changed) != saved) std::abort();
  return 0;
}
