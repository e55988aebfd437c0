#include "playfield/scoring.h"

#include "app/main_form.h"

namespace quillox {
namespace {

constexpr int32_t kBrickPoints = 5;
constexpr int32_t kPointsPerSpareBall = 2000;

}  // namespace

void GrantBonus(MainForm& form) {
  if (form.flags.BonusActive) return;
  const auto kind = static_cast<uint8_t>(form.random.Next(4));
  if (kind == 0) return;
  form.game.BonusKind = kind;
  form.flags.BonusActive = true;
  form.flags.BonusExpired = false;
  form.game.BonusLevelCount = 0;
}

void ScoreBrick(MainForm& form) {
  GameCounters& g = form.game;
  g.Score += kBrickPoints;
  if (g.BonusKind == kBonusDoubleScore) g.Score += kBrickPoints;
  // The thresholds are as wide as the score: narrower ones would wrap below a high score and pay
  // out on every brick.
  if (g.NextBonusScore <= g.Score) {
    GrantBonus(form);
    g.NextBonusScore = g.Score + form.hidden.BonusCycle;
  }
  if (g.NextLifeScore <= g.Score) {
    ++g.Lives;
    g.NextLifeScore = g.Score + kPointsPerSpareBall;
  }
}

}  // namespace quillox
