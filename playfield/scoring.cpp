// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/scoring.h"

#include "core/world.h"
#include "playfield/bonus.h"

namespace quillox {
namespace {

constexpr int32_t kBrickPoints = 5;

}  // namespace

void ScoreBrick(World& world) {
  GameCounters& c = world.counters;
  c.score += kBrickPoints;
  if (DoubleScoreRuns(c)) c.score += kBrickPoints;
  // The thresholds are as wide as the score: narrower ones would wrap below a high score and pay
  // out on every brick.
  if (c.nextBonusScore <= c.score) {
    GrantBonus(world);
    c.nextBonusScore = c.score + world.hidden.bonusCycle;
  }
  if (c.nextLifeScore <= c.score) {
    ++c.lives;
    c.nextLifeScore = c.score + kPointsPerSpareBall;
  }
}

}  // namespace quillox
