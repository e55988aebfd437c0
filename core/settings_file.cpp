// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include "core/high_score_table.h"
#include "core/settings_text.h"

namespace quillox {
namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void SettingsFile::Load(Settings& settings) {
  const StoredText stored = storage_.Read();
  if (stored.kind == StoredText::Kind::kUnreadable) {
    keepUnreadable_ = true;
    desktop_.Warn("Quillox: nastavení nelze přečíst (" + stored.problem +
                  "); hra začne s výchozími hodnotami a soubor nepřepíše");
  }
  ReadSettingsValues(ParseSettingsSection(stored.text), settings);
}

std::optional<std::string> SettingsFile::MergedText(const StoredText& stored, Settings& settings) {
  if (stored.kind == StoredText::Kind::kUnreadable) {
    desktop_.Warn("Quillox: nastavení neuloženo, soubor nelze přečíst (" + stored.problem + ")");
    return std::nullopt;
  }
  const SettingsSection section = ParseSettingsSection(stored.text);
  if (section.found) {
    Settings storedSettings;
    ReadSettingsValues(section, storedSettings);
    MergeHighScores(settings, storedSettings);
  } else if (!IsBlank(stored.text)) {
    // Not a file of ours, or one damaged beyond reading: the player may still want it.
    std::string error;
    if (!storage_.KeepBackup(stored.text, error)) {
      desktop_.Warn("Quillox: nastavení neuloženo, původní soubor nelze zálohovat: " + error);
      return std::nullopt;
    }
    desktop_.Warn(
        "Quillox: soubor s nastavením nebyl čitelný, původní obsah je uložen v záloze "
        "Quillox.ini.bak");
  }
  return FormatSettingsFile(settings);
}

void SettingsFile::Save(Settings& settings) {
  if (keepUnreadable_) {
    desktop_.Warn("Quillox: nastavení neuloženo, soubor při spuštění nešel přečíst");
    return;
  }
  std::string error;
  const auto edit = [&](const StoredText& stored) { return MergedText(stored, settings); };
  if (!storage_.Update(edit, error)) desktop_.Warn("Quillox: nastavení nelze uložit: " + error);
}

}  // namespace quillox
