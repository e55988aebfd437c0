// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay_keeping.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace quillox {
namespace {

// Names stored replays, ties them to high-score rows and picks those that may go. LabelOf takes
// pack, player and score from a replay's text, and ReplayOfRow matches such labels against a row,
// the highest number in the name deciding which is newest. ReplaysToRemove builds on that: it
// spares the replay found for each row and a fixed number of others. Nothing here touches storage;
// callers pass in the names and labels and act on the results.
constexpr std::string_view kNamePrefix = "replay-";
constexpr std::string_view kNameSuffix = ".txt";
constexpr std::size_t kNumberDigits = 6;

bool Belongs(const ReplayLabel& label, const TableRow& row) {
  return label.packName == row.packName && label.playerName == row.name &&
         label.score == row.points;
}

// The number in "replay-000042.txt", 0 for any other name.
uint64_t NumberOf(std::string_view name) {
  // Longer than prefix and suffix together means there is at least one character between them and
  // the two cannot overlap.
  if (name.size() <= kNamePrefix.size() + kNameSuffix.size() ||
      name.substr(0, kNamePrefix.size()) != kNamePrefix ||
      name.substr(name.size() - kNameSuffix.size()) != kNameSuffix) {
    return 0;
  }
  const std::string_view digits =
      name.substr(kNamePrefix.size(), name.size() - kNamePrefix.size() - kNameSuffix.size());
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

}  // namespace

std::optional<ReplayLabel> LabelOf(std::string_view text) {
  // Only this line is checked, not the version or the checksum, so a replay of another version can
  // still have a label.
  if (text.substr(0, text.find('\n')) != "# Quillox replay") return std::nullopt;
  ReplayLabel label;
  bool ended = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, 5) == "pack ") label.packName = std::string(line.substr(5));
    if (line.substr(0, 5) == "name ") label.playerName = std::string(line.substr(5));
    if (line.substr(0, 4) == "end ") {
      // "end FRAMES SCORE ...": the score is the second number.
      const std::size_t first = line.find(' ', 4);
      if (first == std::string_view::npos) return std::nullopt;
      const std::size_t second = line.find(' ', first + 1);
      // For "end 900 1250 3" first is 7 and second is 12, giving the four characters "1250". If
      // the score ends the line, second is npos and substr cuts the huge length down to what is
      // there.
      const std::string_view score = line.substr(first + 1, second - first - 1);
      const auto [stop, error] =
          std::from_chars(score.data(), score.data() + score.size(), label.score);
      if (error != std::errc() || stop != score.data() + score.size()) return std::nullopt;
      ended = true;
    }
    // The level text and the frames lie before the end: only the lines after it are read then.
    if (line == "frames") {
      const std::size_t last = text.rfind("\nend ");
      // An "end" line before the frames must be refused: jumping back to it would lead to "frames"
      // again and loop forever.
      if (last == std::string_view::npos || last + 1 < at) return std::nullopt;
      at = last + 1;
    }
  }
  if (!ended) return std::nullopt;
  return label;
}

std::vector<TableRow> AllTableRows(const Settings& settings) {
  std::vector<TableRow> rows;
  // Names and points are parallel lists, so one index serves both; the empty pack name marks the
  // built-in table.
  for (std::size_t i = 0; i < settings.highScoreNames.size(); ++i)
    rows.push_back({{}, settings.highScoreNames[i], settings.highScorePoints[i]});
  for (const auto& [pack, table] : settings.packTables) {
    for (std::size_t i = 0; i < table.names.size(); ++i)
      rows.push_back({pack, table.names[i], table.points[i]});
  }
  return rows;
}

std::string NextReplayName(const std::vector<std::string>& names) {
  uint64_t highest = 0;
  // Gaps are not filled: with 3 and 7 kept the next is 8. Foreign names count as 0, so with no
  // replays the first is 1.
  for (const std::string& name : names)
    highest = std::max(highest, NumberOf(name));
  std::string digits = std::to_string(highest + 1);
  // 42 becomes "000042"; numbers above 999999 keep all their digits.
  if (digits.size() < kNumberDigits) digits.insert(0, kNumberDigits - digits.size(), '0');
  std::string name(kNamePrefix);
  name += digits;
  name += kNameSuffix;
  return name;
}

std::vector<std::string> ReplaysToRemove(const std::vector<KeptReplay>& kept,
                                         const std::vector<TableRow>& rows) {
  std::set<std::string> tied;
  for (const TableRow& row : rows) {
    // Only the newest match of a row is spared; an older game with the same label counts among the
    // others.
    if (const auto name = ReplayOfRow(kept, row)) tied.insert(*name);
  }
  // The newest first: the first ten that belong to no row stay.
  std::vector<const KeptReplay*> newestFirst;
  newestFirst.reserve(kept.size());
  for (const KeptReplay& replay : kept)
    newestFirst.push_back(&replay);
  // Sorted by number rather than by text, which would put 1000000 before 999999. Names without a
  // number come last, in the order given.
  std::stable_sort(newestFirst.begin(), newestFirst.end(),
                   [](const KeptReplay* a, const KeptReplay* b) {
                     return NumberOf(a->name) > NumberOf(b->name);
                   });
  std::vector<std::string> removed;
  std::size_t others = 0;
  for (const KeptReplay* replay : newestFirst) {
    if (tied.count(replay->name) != 0) continue;
    // Of 14 replays with 2 tied to rows, 12 are others: the ten newest stay and the two oldest are
    // returned. Replays without a label take up places here as well.
    if (others < kKeptOtherReplays) {
      ++others;
      continue;
    }
    removed.push_back(replay->name);
  }
  return removed;
}

std::optional<std::string> ReplayOfRow(const std::vector<KeptReplay>& kept, const TableRow& row) {
  // A row without a name is an empty one (or a name left blank): no game can be told by it.
  if (row.name.empty()) return std::nullopt;
  std::optional<std::string> newest;
  uint64_t newestNumber = 0;
  for (const KeptReplay& replay : kept) {
    if (!replay.label || !Belongs(*replay.label, row)) continue;
    const uint64_t number = NumberOf(replay.name);
    // On equal numbers the later entry wins, so among names without a number the order of `kept`
    // decides.
    if (!newest || number >= newestNumber) {
      newest = replay.name;
      newestNumber = number;
    }
  }
  return newest;
}

}  // namespace quillox
