// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "media/ascii_case.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::string_view kSection = "quillox";
constexpr std::array<const char*, 5> kDefaultNames = {"KVAK", "BRUM", "HOPSA", "CVRNK", "ZUMBO"};
constexpr std::array<int32_t, 5> kDefaultPoints = {5000, 4000, 3000, 2000, 1000};

std::string RowName(int row, const char* what) {
  return "score" + std::to_string(row + 1) + "_" + what;
}

class ValueReader {
 public:
  explicit ValueReader(const std::map<std::string, std::string>& values) : values_(values) {}

  std::string Name(const std::string& name, const std::string& fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    return std::string(FirstLetters(found->second, kLongestStoredName));
  }

  // A decimal integer with an optional sign and nothing else, within 32 bits; otherwise the
  // fallback.
  int32_t Integer(const std::string& name, int32_t fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return fallback;
    return value;
  }

 private:
  const std::map<std::string, std::string>& values_;
};

}  // namespace

SettingsSection ParseSettingsSection(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(3);
  SettingsSection section;
  bool inSection = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      inSection =
          close != std::string_view::npos && LowerAscii(line.substr(1, close - 1)) == kSection;
      section.found = section.found || inSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos || equals == 0) continue;
    section.values[LowerAscii(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  return section;
}

void ReadSettingsValues(const SettingsSection& section, Settings& settings) {
  const ValueReader reader(section.values);
  for (int row = 0; row < 5; ++row) {
    settings.highScoreNames[row] = reader.Name(RowName(row, "name"), kDefaultNames[row]);
  }
  for (int row = 0; row < 5; ++row) {
    settings.highScorePoints[row] = reader.Integer(RowName(row, "points"), kDefaultPoints[row]);
  }
  settings.playerName = reader.Name("jmeno", "ANONYM");
  // The device and the speed keep only the low 8 bits of what was stored: 257 reads as 1.
  settings.controlDevice = static_cast<ControlDevice>(reader.Integer("ovladani", 0));
  settings.gameSpeed = static_cast<GameSpeed>(reader.Integer("rychlost", 1));
  settings.soundOn = reader.Integer("zvuk", 1) != 0;
}

std::string FormatSettingsFile(const Settings& settings) {
  std::string text = "[Quillox]\n";
  auto line = [&text](const std::string& name, const std::string& value) {
    text += name + "=" + value + "\n";
  };
  for (int row = 0; row < 5; ++row)
    line(RowName(row, "name"), settings.highScoreNames[row]);
  for (int row = 0; row < 5; ++row)
    line(RowName(row, "points"), std::to_string(settings.highScorePoints[row]));
  line("ovladani", std::to_string(static_cast<int>(settings.controlDevice)));
  line("rychlost", std::to_string(static_cast<int>(settings.gameSpeed)));
  line("zvuk", settings.soundOn ? "1" : "0");
  line("jmeno", settings.playerName);
  return text;
}

}  // namespace quillox
