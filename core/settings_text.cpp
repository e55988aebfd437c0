// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_text.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "media/ascii_case.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::string_view kSection = "quillox";
constexpr std::string_view kSectionLine = "[Quillox]";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A decimal integer with an optional sign and nothing else, within 32 bits; otherwise the
// fallback.
int32_t IntegerOr(const std::string& text, int32_t fallback) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return fallback;
  return value;
}

// One value the game keeps in the file: its name there, how it is read (`stored` is null when
// the file lacks it) and how it is written.
struct OwnedValue {
  std::string name;
  std::function<void(Settings& settings, const std::string* stored)> read;
  std::function<std::string(const Settings& settings)> write;
};

// `field` is a lambda giving the address of the setting in a Settings, const or not.
template <typename Field>
OwnedValue Text(std::string name, const char* fallback, Field field) {
  return {std::move(name),
          [=](Settings& s, const std::string* stored) {
            *field(&s) = stored ? std::string(FirstLetters(*stored, kLongestStoredName)) : fallback;
          },
          [=](const Settings& s) { return *field(&s); }};
}

// The setting keeps what its type holds of the number: a byte-sized one only the low 8 bits (257
// reads as 1), a switch anything but 0 as on.
template <typename Field>
OwnedValue Number(std::string name, int32_t fallback, Field field) {
  return {std::move(name),
          [=](Settings& s, const std::string* stored) {
            using Value = std::remove_pointer_t<decltype(field(&s))>;
            *field(&s) = static_cast<Value>(stored ? IntegerOr(*stored, fallback) : fallback);
          },
          [=](const Settings& s) { return std::to_string(static_cast<int32_t>(*field(&s))); }};
}

// A setting added after the design's: a number outside first..last, or none, reads as the
// fallback.
template <typename Field>
OwnedValue Ranged(std::string name, int32_t fallback, int32_t first, int32_t last, Field field) {
  return {std::move(name),
          [=](Settings& s, const std::string* stored) {
            using Value = std::remove_pointer_t<decltype(field(&s))>;
            int32_t number = stored ? IntegerOr(*stored, fallback) : fallback;
            if (number < first || number > last) number = fallback;
            *field(&s) = static_cast<Value>(number);
          },
          [=](const Settings& s) { return std::to_string(static_cast<int32_t>(*field(&s))); }};
}

// One action's key: a key the game cannot bind (not a number, a fixed key, one without a name)
// reads as the action's default. Two actions on one key are caught once every key is read.
OwnedValue BoundKey(std::string name, KeyAction action) {
  return {std::move(name),
          [=](Settings& s, const std::string* stored) {
            const uint16_t fallback = KeyBindings{}.Of(action);
            const int32_t key = stored ? IntegerOr(*stored, fallback) : fallback;
            const bool usable =
                key > 0 && key < kPhysicalKeyCount && IsBindableKey(static_cast<uint16_t>(key));
            s.keys.Of(action) = usable ? static_cast<uint16_t>(key) : fallback;
          },
          [=](const Settings& s) { return std::to_string(s.keys.Of(action)); }};
}

// Every value the game owns, in the order the game has always written them. A new setting is
// one more row here (at the end, so that the files already written keep their order).
const std::vector<OwnedValue>& OwnedValues() {
  static const std::vector<OwnedValue> values = {
      Text("score1_name", "KVAK", [](auto* s) { return &s->highScoreNames[0]; }),
      Text("score2_name", "BRUM", [](auto* s) { return &s->highScoreNames[1]; }),
      Text("score3_name", "HOPSA", [](auto* s) { return &s->highScoreNames[2]; }),
      Text("score4_name", "CVRNK", [](auto* s) { return &s->highScoreNames[3]; }),
      Text("score5_name", "ZUMBO", [](auto* s) { return &s->highScoreNames[4]; }),
      Number("score1_points", 5000, [](auto* s) { return &s->highScorePoints[0]; }),
      Number("score2_points", 4000, [](auto* s) { return &s->highScorePoints[1]; }),
      Number("score3_points", 3000, [](auto* s) { return &s->highScorePoints[2]; }),
      Number("score4_points", 2000, [](auto* s) { return &s->highScorePoints[3]; }),
      Number("score5_points", 1000, [](auto* s) { return &s->highScorePoints[4]; }),
      Number("ovladani", 0, [](auto* s) { return &s->controlDevice; }),
      Number("rychlost", 1, [](auto* s) { return &s->gameSpeed; }),
      Number("zvuk", 1, [](auto* s) { return &s->soundOn; }),
      Text("jmeno", "ANONYM", [](auto* s) { return &s->playerName; }),
      Text("jazyk", "auto", [](auto* s) { return &s->language; }),
      Ranged("hudba", kFullVolume, 0, kFullVolume, [](auto* s) { return &s->musicVolume; }),
      Ranged("efekty", kFullVolume, 0, kFullVolume, [](auto* s) { return &s->effectsVolume; }),
      Ranged("obraz", 1, 0, 1, [](auto* s) { return &s->fullScreen; }),
      Ranged("pomer", 0, 0, 1, [](auto* s) { return &s->aspect; }),
      BoundKey("klavesa_vlevo", KeyAction::kLeft),
      BoundKey("klavesa_vpravo", KeyAction::kRight),
      BoundKey("klavesa_start", KeyAction::kLaunch),
      BoundKey("klavesa_pauza", KeyAction::kPause),
      BoundKey("klavesa_zvuk", KeyAction::kMute),
  };
  return values;
}

// One line as written: its text and its line end ("" for a last line without one).
struct Line {
  std::string_view text;
  std::string_view end;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    std::size_t endLength = 0;
    for (const std::string_view lineEnd : {"\r\r\n", "\r\n", "\n", "\r"}) {
      if (text.substr(end, lineEnd.size()) == lineEnd) {
        endLength = lineEnd.size();
        break;
      }
    }
    lines.push_back({text.substr(0, end), text.substr(end, endLength)});
    text.remove_prefix(end + endLength);
  }
  return lines;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

// Follows the file line by line, telling our section's lines from the rest: reading and writing
// must agree on every line.
class SectionWalker {
 public:
  struct Seen {
    bool ourHeading = false;          // the "[Quillox]" line itself
    std::optional<std::string> name;  // a name=value line of our section: the name, lower-cased
    std::string_view value;
  };

  Seen Next(std::string_view line) {
    Seen seen;
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      inOurs_ =
          close != std::string_view::npos && LowerAscii(line.substr(1, close - 1)) == kSection;
      seen.ourHeading = inOurs_;
      return seen;
    }
    const std::size_t equals = line.find('=');
    if (inOurs_ && equals != std::string_view::npos && equals != 0) {
      seen.name = LowerAscii(line.substr(0, equals));
      seen.value = line.substr(equals + 1);
    }
    return seen;
  }

 private:
  bool inOurs_ = false;
};

}  // namespace

SettingsSection ParseSettingsSection(std::string_view text) {
  SettingsSection section;
  SectionWalker walker;
  for (const Line& line : SplitLines(WithoutByteOrderMark(text))) {
    const SectionWalker::Seen seen = walker.Next(line.text);
    section.found = section.found || seen.ourHeading;
    if (seen.name) section.values[*seen.name] = std::string(seen.value);
  }
  return section;
}

void ReadSettingsValues(const SettingsSection& section, Settings& settings) {
  for (const OwnedValue& value : OwnedValues()) {
    const auto found = section.values.find(value.name);
    value.read(settings, found == section.values.end() ? nullptr : &found->second);
  }
  // Two actions on one key would leave one of them without a key: all go back to the defaults.
  if (!BindingsUsable(settings.keys)) settings.keys = KeyBindings{};
}

std::string UpdateSettingsText(std::string_view text, const Settings& settings) {
  const std::string_view body = WithoutByteOrderMark(text);
  const std::vector<Line> lines = SplitLines(body);
  std::string out(text.substr(0, text.size() - body.size()));
  // New lines end as the file's own lines do.
  std::string_view lineEnd = "\n";
  const auto ended =
      std::find_if(lines.begin(), lines.end(), [](const Line& l) { return !l.end.empty(); });
  if (ended != lines.end()) lineEnd = ended->end;

  std::set<std::string> written;
  std::optional<std::size_t> insertAt;  // after our section's last name=value line
  SectionWalker walker;
  for (const Line& line : lines) {
    const SectionWalker::Seen seen = walker.Next(line.text);
    const auto owned = std::find_if(OwnedValues().begin(), OwnedValues().end(), [&](const auto& v) {
      return seen.name && v.name == *seen.name;
    });
    if (owned != OwnedValues().end()) {
      // The name stays as written (its letter case too); a duplicate gets the same value, so
      // that whichever one a reader takes, it reads ours.
      out += line.text.substr(0, line.text.size() - seen.value.size());
      out += owned->write(settings);
      written.insert(owned->name);
    } else {
      out += line.text;
    }
    out += line.end;
    if (seen.ourHeading || seen.name) insertAt = out.size();
  }

  std::string missing;
  for (const OwnedValue& value : OwnedValues()) {
    if (!written.count(value.name))
      missing += value.name + "=" + value.write(settings) + std::string(lineEnd);
  }
  if (missing.empty()) return out;
  if (!insertAt) {
    missing = std::string(kSectionLine) + std::string(lineEnd) + missing;
    insertAt = out.size();
  }
  // A last line without its line end gets one before anything follows it.
  const std::size_t start = text.size() - body.size();
  if (*insertAt > start && out[*insertAt - 1] != '\n' && out[*insertAt - 1] != '\r') {
    missing = std::string(lineEnd) + missing;
  }
  out.insert(*insertAt, missing);
  return out;
}

std::string FormatSettingsFile(const Settings& settings) {
  return UpdateSettingsText({}, settings);
}

}  // namespace quillox
