#include "core/settings_file.h"

#include "core/settings_text.h"

namespace quillox {

void SettingsFile::Load(Settings& settings) {
  const std::optional<std::string> text = storage_.Read();
  ReadSettingsValues(ParseSettingsSection(text.value_or("")), settings);
}

void SettingsFile::Save(const Settings& settings) {
  std::string error;
  if (!storage_.Replace(FormatSettingsFile(settings), error)) {
    desktop_.Warn("Quillox: nastavení nelze uložit: " + error);
  }
}

}  // namespace quillox
