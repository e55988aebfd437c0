// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "media/ascii_case.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::string_view kSection = "quillox";
constexpr std::string_view kSectionLine = "[Quillox]";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPackSection = "quillox pack ";
constexpr std::string_view kPackSectionStart = "[Quillox pack ";

// A decimal integer with an optional sign and nothing else, within 32 bits.
std::optional<int32_t> Integer(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

int32_t IntegerOr(const std::string& text, int32_t fallback) {
  return Integer(text).value_or(fallback);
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

// Which section a line of the file belongs to. The order puts ours before the packs'.
struct SectionKey {
  enum class Kind : uint8_t { kOther, kOurs, kPack } kind = Kind::kOther;
  std::string pack;  // a pack's name, for kPack
  bool operator<(const SectionKey& other) const {
    return std::tie(kind, pack) < std::tie(other.kind, other.pack);
  }
};

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexValue(char c) {
  if (c <= '9') return c - '0';
  return LowerAscii(c) - 'a' + 10;
}

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// A pack's name as its section's heading writes it.
std::string EscapedPackName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool outerBlank = c == ' ' && (i == 0 || i + 1 == name.size());
    if (c == '\\' || c == ']' || IsControl(c) || outerBlank) {
      out += '\\';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The name a heading's escaped text stands for, or nothing when it cannot be a pack's: a
// backslash without two hexadecimal digits after it stays as it is.
std::optional<std::string> PackNameOf(std::string_view escaped) {
  std::string name;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\\' && i + 2 < escaped.size() && IsHexDigit(escaped[i + 1]) &&
        IsHexDigit(escaped[i + 2])) {
      name += static_cast<char>(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2]));
      i += 2;
    } else {
      name += escaped[i];
    }
  }
  if (name.empty() || LetterCount(name) > kLongestStoredName) return std::nullopt;
  for (std::string_view rest = name; !rest.empty();) {
    const std::size_t length = WellFormedLength(rest);
    if (length == 0 || (length == 1 && IsControl(static_cast<unsigned char>(rest[0]))))
      return std::nullopt;
    rest.remove_prefix(length);
  }
  return name;
}

// Follows the file line by line, telling our sections' lines from the rest: reading and writing
// must agree on every line.
class SectionWalker {
 public:
  struct Seen {
    bool heading = false;  // a section's heading: `section` is the one it opens
    SectionKey section;    // the section the line belongs to
    // For a name=value line of one of our sections: the name, lower-cased, and the value.
    std::optional<std::string> name;
    std::string_view value;
  };

  Seen Next(std::string_view line) {
    Seen seen;
    if (!line.empty() && line.front() == '[') {
      current_ = HeadingOf(line);
      seen.heading = true;
      seen.section = current_;
      return seen;
    }
    seen.section = current_;
    const std::size_t equals = line.find('=');
    if (current_.kind != SectionKey::Kind::kOther && equals != std::string_view::npos &&
        equals != 0) {
      seen.name = LowerAscii(line.substr(0, equals));
      seen.value = line.substr(equals + 1);
    }
    return seen;
  }

 private:
  static SectionKey HeadingOf(std::string_view line) {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return {};
    const std::string_view inside = line.substr(1, close - 1);
    if (LowerAscii(inside) == kSection) return {SectionKey::Kind::kOurs, {}};
    if (LowerAscii(inside.substr(0, kPackSection.size())) != kPackSection) return {};
    std::optional<std::string> pack = PackNameOf(inside.substr(kPackSection.size()));
    if (!pack) return {};
    return {SectionKey::Kind::kPack, std::move(*pack)};
  }

  SectionKey current_;
};

// The rows of a pack's table by the built-in table's names.
std::string RowName(int row) {
  std::string key = "score";
  key += std::to_string(row + 1);
  return key + "_name";
}
std::string RowPoints(int row) {
  std::string key = "score";
  key += std::to_string(row + 1);
  return key + "_points";
}

void ReadPackTable(const std::map<std::string, std::string>& values, PackTable& table) {
  table = {};
  for (int row = 0; row < 5; ++row) {
    const auto points = values.find(RowPoints(row));
    const std::optional<int32_t> number =
        points == values.end() ? std::nullopt : Integer(points->second);
    if (!number) continue;
    const auto name = values.find(RowName(row));
    table.points[row] = *number;
    if (name != values.end())
      table.names[row] = std::string(FirstLetters(name->second, kLongestStoredName));
  }
}

// One section's values as a save writes them, in the order it adds the missing ones.
using SectionValues = std::vector<std::pair<std::string, std::string>>;

SectionValues OurValues(const Settings& settings) {
  SectionValues values;
  for (const OwnedValue& value : OwnedValues())
    values.emplace_back(value.name, value.write(settings));
  return values;
}

SectionValues PackValues(const PackTable& table) {
  SectionValues values;
  for (int row = 0; row < 5; ++row)
    values.emplace_back(RowName(row), table.names[row]);
  for (int row = 0; row < 5; ++row)
    values.emplace_back(RowPoints(row), std::to_string(table.points[row]));
  return values;
}

}  // namespace

SettingsSection ParseSettingsSection(std::string_view text) {
  SettingsSection section;
  SectionWalker walker;
  for (const Line& line : SplitLines(WithoutByteOrderMark(text))) {
    const SectionWalker::Seen seen = walker.Next(line.text);
    if (seen.section.kind == SectionKey::Kind::kOurs) {
      section.found = section.found || seen.heading;
      if (seen.name) section.values[*seen.name] = std::string(seen.value);
    } else if (seen.section.kind == SectionKey::Kind::kPack) {
      auto& values = section.packs[seen.section.pack];
      if (seen.name) values[*seen.name] = std::string(seen.value);
    }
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
  settings.packTables.clear();
  for (const auto& [pack, values] : section.packs)
    ReadPackTable(values, settings.packTables[pack]);
}

std::string UpdateSettingsText(std::string_view text, const Settings& settings) {
  const std::string_view body = WithoutByteOrderMark(text);
  const std::vector<Line> lines = SplitLines(body);
  const std::size_t start = text.size() - body.size();
  std::string out(text.substr(0, start));
  // New lines end as the file's own lines do.
  std::string_view lineEnd = "\n";
  const auto ended =
      std::find_if(lines.begin(), lines.end(), [](const Line& l) { return !l.end.empty(); });
  if (ended != lines.end()) lineEnd = ended->end;

  // Each section the save writes: its values, the names found in the file, and where the
  // missing ones go (after its last name=value line).
  struct Target {
    SectionValues values;
    std::set<std::string> written;
    std::optional<std::size_t> insertAt;
  };
  std::map<SectionKey, Target> targets;
  targets[{SectionKey::Kind::kOurs, {}}].values = OurValues(settings);
  for (const auto& [pack, table] : settings.packTables)
    targets[{SectionKey::Kind::kPack, pack}].values = PackValues(table);

  SectionWalker walker;
  for (const Line& line : lines) {
    const SectionWalker::Seen seen = walker.Next(line.text);
    const auto target = targets.find(seen.section);
    const bool ourSection = target != targets.end();
    const std::pair<std::string, std::string>* owned = nullptr;
    if (ourSection && seen.name) {
      for (const auto& value : target->second.values) {
        if (value.first == *seen.name) owned = &value;
      }
    }
    if (owned) {
      // The name stays as written (its letter case too); a duplicate gets the same value, so
      // that whichever one a reader takes, it reads ours.
      out += line.text.substr(0, line.text.size() - seen.value.size());
      out += owned->second;
      target->second.written.insert(owned->first);
    } else {
      out += line.text;
    }
    out += line.end;
    if (ourSection && (seen.heading || seen.name)) target->second.insertAt = out.size();
  }

  // A last line without its line end gets one before anything follows it.
  const auto lineEndBefore = [&](std::size_t at) {
    const bool needed = at > start && out[at - 1] != '\n' && out[at - 1] != '\r';
    return needed ? std::string(lineEnd) : std::string();
  };
  std::vector<std::pair<std::size_t, std::string>> insertions;
  std::string appended;
  for (const auto& [key, target] : targets) {
    std::string missing;
    for (const auto& [name, value] : target.values) {
      if (!target.written.count(name))
        missing.append(name).append("=").append(value).append(lineEnd);
    }
    if (missing.empty()) continue;
    if (target.insertAt) {
      insertions.emplace_back(*target.insertAt, lineEndBefore(*target.insertAt) + missing);
    } else if (key.kind == SectionKey::Kind::kOurs) {
      appended += std::string(kSectionLine) + std::string(lineEnd) + missing;
    } else {
      appended += std::string(lineEnd) + std::string(kPackSectionStart) +
                  EscapedPackName(key.pack) + "]" + std::string(lineEnd) + missing;
    }
  }
  // From the last place up, so that each insertion leaves the places before it where they were.
  std::sort(insertions.begin(), insertions.end(), std::greater<>());
  for (const auto& [at, missing] : insertions)
    out.insert(at, missing);
  if (!appended.empty()) {
    // A pack's section opens with an empty line, which an empty file does not need.
    if (out.size() == start && appended.substr(0, lineEnd.size()) == lineEnd)
      appended.erase(0, lineEnd.size());
    out += lineEndBefore(out.size()) + appended;
  }
  return out;
}

std::string FormatSettingsFile(const Settings& settings) {
  return UpdateSettingsText({}, settings);
}

}  // namespace quillox
