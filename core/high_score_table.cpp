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

void MergeHighScores(Settings& ours, const Settings& stored) {
  // Which of our rows the stored table already holds, each stored row matching one of ours.
  std::array<bool, 5> alreadyStored{};
  std::array<bool, 5> matched{};
  for (int row = 0; row < 5; ++row) {
    for (int other = 0; other < 5; ++other) {
      if (!matched[other] && stored.highScoreNames[other] == ours.highScoreNames[row] &&
          stored.highScorePoints[other] == ours.highScorePoints[row]) {
        matched[other] = alreadyStored[row] = true;
        break;
      }
    }
  }
  Settings merged = ours;
  merged.highScoreNames = stored.highScoreNames;
  merged.highScorePoints = stored.highScorePoints;
  // From our last row up, so that of two equal scores of ours the upper one ends up above.
  for (int row = 4; row >= 0; --row) {
    if (!alreadyStored[row]) {
      InsertHighScore(merged, ours.highScorePoints[row], ours.highScoreNames[row]);
    }
  }
  ours.highScoreNames = merged.highScoreNames;
  ours.highScorePoints = merged.highScorePoints;
}

}  // namespace quillox
