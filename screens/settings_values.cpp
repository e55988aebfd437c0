/*
 * Maps the game's settings to the named texts of the settings file and back. Loading wraps the
 * section's map in a ValueReader, which supplies a default for each value it cannot use, so a
 * missing file yields a full set of defaults. Saving lists the values under the same names and
 * hands them to the store in one go.
 */
#include "screens/settings_values.h"

#include <array>
#include <charconv>
#include <iostream>
#include <map>
#include <vector>

namespace quillox {
namespace {

constexpr std::array<const char*, 5> kDefaultNames = {"KVAK", "BRUM", "HOPSA", "CVRNK", "ZUMBO"};
constexpr std::array<int32_t, 5> kDefaultPoints = {5000, 4000, 3000, 2000, 1000};

// Rows count from 0 in the code and from 1 in the file: row 0 with "name" gives "score1_name".
// Loading and saving both build their keys here, in lower case to match the parsed names.
std::string RowName(int row, const char* what) {
  return "score" + std::to_string(row + 1) + "_" + what;
}

class ValueReader {
 public:
  explicit ValueReader(std::map<std::string, std::string> values) : values_(std::move(values)) {}

  std::string Text(const std::string& name, const std::string& fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
  }

  // A decimal integer with an optional sign and nothing else, within 32 bits; otherwise the
  // fallback.
  int32_t Integer(const std::string& name, int32_t fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over first.
    if (first != last && *first == '+') ++first;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // "12x" stops before `last`, "2147483648" is out of range and an empty text has no digits, so
    // each gives the fallback.
    if (error != std::errc() || end != last || first == last) return fallback;
    return value;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace

void LoadSettings(const SettingsStore& store, Settings& settings) {
  ReadSettingsValues(store.ReadSection(), settings);
}

void ReadSettingsValues(std::map<std::string, std::string> values, Settings& settings) {
  const ValueReader reader(std::move(values));
  for (int row = 0; row < 5; ++row) {
    settings.HighScoreNames[row] = reader.Text(RowName(row, "name"), kDefaultNames[row]);
  }
  for (int row = 0; row < 5; ++row) {
    settings.HighScorePoints[row] = reader.Integer(RowName(row, "points"), kDefaultPoints[row]);
  }
  settings.PlayerName = reader.Text("jmeno", "ANONYM");
  // The device and the speed keep only the low 8 bits of what was stored: 257 reads as 1.
  settings.ControlDevice = static_cast<uint8_t>(reader.Integer("ovladani", 0));
  settings.GameSpeed = static_cast<uint8_t>(reader.Integer("rychlost", 1));
  // Any number but 0 turns the sound on; saving then writes it back as 1.
  settings.SoundOn = reader.Integer("zvuk", 1) != 0;
}

// The store replaces the whole file, so a value left out of this list would be lost from it and
// read as its default next time.
void SaveSettings(const SettingsStore& store, const Settings& settings) {
  std::vector<std::pair<std::string, std::string>> values;
  for (int row = 0; row < 5; ++row) {
    values.emplace_back(RowName(row, "name"), settings.HighScoreNames[row]);
  }
  for (int row = 0; row < 5; ++row) {
    values.emplace_back(RowName(row, "points"), std::to_string(settings.HighScorePoints[row]));
  }
  values.emplace_back("ovladani", std::to_string(settings.ControlDevice));
  values.emplace_back("rychlost", std::to_string(settings.GameSpeed));
  values.emplace_back("zvuk", settings.SoundOn ? "1" : "0");
  values.emplace_back("jmeno", settings.PlayerName);
  std::string error;
  // The caller is not told of a failure, and `settings` keeps its values in memory either way.
  if (!store.WriteSection(values, error)) {
    std::cerr << "Quillox: nastavení nelze uložit: " << error << "\n";
  }
}

}  // namespace quillox
