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
    desktop_.Warn("Quillox: cannot read the settings (" + stored.problem +
                  "); playing with the defaults, and the file will not be written over");
  }
  ReadSettingsValues(ParseSettingsSection(stored.text), settings);
  base_ = settings;
}

std::optional<std::string> SettingsFile::NewText(const StoredText& stored,
                                                 SettingsStorage::Turn turn, Settings& saved) {
  if (stored.kind == StoredText::Kind::kUnreadable) {
    desktop_.Warn("Quillox: settings not saved, the file cannot be read (" + stored.problem + ")");
    return std::nullopt;
  }
  const bool exclusive = turn == SettingsStorage::Turn::kExclusive;
  if (!exclusive) {
    // Another program holds the lock: whatever we read may change before we write, so this
    // save writes our table as it is, as saves did before copies of the game took turns.
    desktop_.Warn(
        "Quillox: another program holds the settings file's lock; saving without merging the "
        "high scores");
  }
  const SettingsSection section = ParseSettingsSection(stored.text);
  if (section.found) {
    if (exclusive) {
      Settings storedSettings;
      ReadSettingsValues(section, storedSettings);
      MergeHighScores(saved, base_, storedSettings);
    }
    return UpdateSettingsText(stored.text, saved);
  }
  if (!IsBlank(stored.text)) {
    // Not a file of ours, or one damaged beyond reading: the player may still want it.
    std::string error;
    if (!storage_.KeepBackup(stored.text, error)) {
      desktop_.Warn("Quillox: settings not saved, the old file cannot be backed up: " + error);
      return std::nullopt;
    }
    desktop_.Warn(
        "Quillox: the settings file could not be read; its old contents are kept in "
        "Quillox.ini.bak");
  }
  return FormatSettingsFile(saved);
}

void SettingsFile::Save(Settings& settings) {
  if (keepUnreadable_) {
    desktop_.Warn("Quillox: settings not saved, the file could not be read at start-up");
    return;
  }
  // The merge works on a copy, kept only once it is stored: a failed save must not leave
  // another copy's entries in our table while the base lacks them, or the next save would add
  // them a second time.
  std::optional<Settings> saved;
  const auto edit = [&](const StoredText& stored, SettingsStorage::Turn turn) {
    saved = settings;
    std::optional<std::string> text = NewText(stored, turn, *saved);
    if (!text) saved.reset();
    return text;
  };
  std::string error;
  if (!storage_.Update(edit, error)) {
    desktop_.Warn("Quillox: cannot save the settings: " + error);
    return;
  }
  if (saved) settings = base_ = *saved;
}

}  // namespace quillox
