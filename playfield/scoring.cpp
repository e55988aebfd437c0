// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/scoring.h"

#include "core/game_state.h"
#include "core/random.h"
#include "playfield/bonus.h"

namespace quillox {
namespace {

constexpr int32_t kBrickPoints = 5;

}  // namespace

void ScoreBrick(GameCounters& c, Random& random, const HiddenSettings& hidden) {
  c.score += kBrickPoints * EffectsOf(c.bonus).pointsFactor;
  // The thresholds are as wide as the score: narrower ones would wrap below a high score and pay
  // out on every brick.
  if (c.nextBonusScore <= c.score) {
    GrantBonus(c.bonus, random);
    c.nextBonusScore = c.score + hidden.bonusCycle;
  }
  if (c.nextLifeScore <= c.score) {
    ++c.lives;
    c.nextLifeScore = c.score + kPointsPerSpareBall;
  }
}

}  // namespace quillox
