// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/high_score_table.h"

#include <array>

namespace quillox {

void InsertHighScore(Settings& s, int32_t score, const std::string& name) {
  auto& points = s.highScorePoints;
  auto insertAt = [&](int row) {
    for (int r = 4; r > row; --r) {
      s.highScoreNames[r] = s.highScoreNames[r - 1];
      points[r] = points[r - 1];
    }
    s.highScoreNames[row] = name;
    points[row] = score;
  };
  // Each test sees the table as the one before left it; in a table in descending order at most
  // one of them succeeds, and a score equal to a row's points goes above that row.
  if (score >= points[0]) insertAt(0);
  for (int row = 1; row < 5; ++row) {
    if (score < points[row - 1] && score >= points[row]) insertAt(row);
  }
}

void MergeHighScores(Settings& ours, const Settings& base, const Settings& stored) {
  std::array<bool, 5> inBase{};
  std::array<bool, 5> matched{};
  for (int row = 0; row < 5; ++row) {
    for (int other = 0; other < 5; ++other) {
      if (!matched[other] && base.highScoreNames[other] == stored.highScoreNames[row] &&
          base.highScorePoints[other] == stored.highScorePoints[row]) {
        matched[other] = inBase[row] = true;
        break;
      }
    }
  }
  // From the stored table's last row up, so that of two equal new scores the upper one ends up
  // above.
  for (int row = 4; row >= 0; --row) {
    if (!inBase[row])
      InsertHighScore(ours, stored.highScorePoints[row], stored.highScoreNames[row]);
  }
}

}  // namespace quillox
