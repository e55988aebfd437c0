// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bonuses: one is drawn whenever the score passes the next bonus threshold, it shows over
// the play field and changes the paddle, the ball or the points, and it ends with the ball that
// is lost or at the third level load after it was granted.
#include <string_view>

#include "core/game_state.h"

namespace quillox {

struct World;

// Draws a random bonus unless one runs: one draw in four grants nothing.
void GrantBonus(World& world);

// A running bonus ends: the paddle takes its normal picture again on its next step.
void EndBonus(World& world);

// A level has been loaded: a bonus lasts until the third load after it was granted.
void CountBonusLevel(World& world);

inline bool WidePaddleRuns(const GameCounters& c) {
  return c.bonusKind == BonusKind::kWidePaddle;
}
inline bool DoubleScoreRuns(const GameCounters& c) {
  return c.bonusKind == BonusKind::kDoubleScore;
}
inline bool SuperBallRuns(const GameCounters& c) {
  return c.bonusKind == BonusKind::kSuperBall;
}

// The name the play field shows for a running bonus; empty for a kind without one.
std::string_view BonusName(BonusKind kind);

}  // namespace quillox
