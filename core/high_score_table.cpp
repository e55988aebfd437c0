// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/high_score_table.h"

#include <array>

namespace quillox {
namespace {

using Names = std::array<std::string, 5>;
using Points = std::array<int32_t, 5>;

void InsertInto(Names& names, Points& points, int32_t score, const std::string& name) {
  auto insertAt = [&](int row) {
    for (int r = 4; r > row; --r) {
      names[r] = names[r - 1];
      points[r] = points[r - 1];
    }
    names[row] = name;
    points[row] = score;
  };
  // Each test sees the table as the one before left it; in a table in descending order at most
  // one of them succeeds, and a score equal to a row's points goes above that row.
  if (score >= points[0]) insertAt(0);
  for (int row = 1; row < 5; ++row) {
    if (score < points[row - 1] && score >= points[row]) insertAt(row);
  }
}

// `skip` tells the stored rows that are no entry at all.
template <typename Skip>
void MergeInto(Names& ours, Points& ourPoints, const Names& base, const Points& basePoints,
               const Names& stored, const Points& storedPoints, Skip skip) {
  std::array<bool, 5> inBase{};
  std::array<bool, 5> matched{};
  for (int row = 0; row < 5; ++row) {
    for (int other = 0; other < 5; ++other) {
      if (!matched[other] && base[other] == stored[row] && basePoints[other] == storedPoints[row]) {
        matched[other] = inBase[row] = true;
        break;
      }
    }
  }
  // From the stored table's last row up, so that of two equal new scores the upper one ends up
  // above.
  for (int row = 4; row >= 0; --row) {
    if (!inBase[row] && !skip(stored[row], storedPoints[row]))
      InsertInto(ours, ourPoints, storedPoints[row], stored[row]);
  }
}

}  // namespace

void InsertHighScore(Settings& s, int32_t score, const std::string& name) {
  InsertInto(s.highScoreNames, s.highScorePoints, score, name);
}

void InsertHighScore(PackTable& table, int32_t score, const std::string& name) {
  InsertInto(table.names, table.points, score, name);
}

void MergeHighScores(Settings& ours, const Settings& base, const Settings& stored) {
  MergeInto(ours.highScoreNames, ours.highScorePoints, base.highScoreNames, base.highScorePoints,
            stored.highScoreNames, stored.highScorePoints,
            [](const std::string&, int32_t) { return false; });
  // A pack the base lacks had only empty rows then; one ours lacks starts with them.
  static const PackTable kEmpty;
  for (const auto& [pack, storedTable] : stored.packTables) {
    const auto inBase = base.packTables.find(pack);
    const PackTable& baseTable = inBase == base.packTables.end() ? kEmpty : inBase->second;
    PackTable& ourTable = ours.packTables[pack];
    MergeInto(ourTable.names, ourTable.points, baseTable.names, baseTable.points, storedTable.names,
              storedTable.points,
              [](const std::string& name, int32_t points) { return name.empty() && points == 0; });
  }
}

}  // namespace quillox
