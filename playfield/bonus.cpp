// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/bonus.h"

#include <array>

#include "core/random.h"
#include "core/texts.h"

namespace quillox {
namespace {

constexpr uint8_t kBonusLevels = 3;

// One row per kind, in the order of BonusKind from 1: the draw's range, the names on screen and
// the effects all come from here. A new kind is a value of BonusKind, its name in core/texts.h
// and a row here (plus the code of an effect no row can say yet).
constexpr std::array<BonusEffects, 3> kBonuses = {{
    // name, paddle picture, ball picture, points factor, ball passes bricks
    {text::kWidePaddleBonus, "palka2", "", 1, false},
    {text::kDoubleScoreBonus, "", "", 2, false},
    {text::kSuperBallBonus, "", "micek2", 1, true},
}};

// One draw more than there are kinds: that one grants nothing.
constexpr uint32_t kDrawRange = kBonuses.size() + 1;

constexpr BonusEffects kNoBonus{};

}  // namespace

const BonusEffects& EffectsOf(const BonusState& bonus) {
  const auto row = static_cast<std::size_t>(bonus.kind);
  return bonus.Running() && row >= 1 && row <= kBonuses.size() ? kBonuses[row - 1] : kNoBonus;
}

std::span<const BonusEffects> BonusTable() {
  return kBonuses;
}

void GrantBonus(BonusState& bonus, Random& random) {
  if (bonus.Running()) return;
  const auto kind = static_cast<BonusKind>(random.Next(kDrawRange));
  if (kind == BonusKind::kNone) return;
  StartBonus(bonus, kind);
}

void StartBonus(BonusState& bonus, BonusKind kind) {
  bonus.kind = kind;
  bonus.phase = BonusPhase::kRunning;
  bonus.levelCount = 0;
}

void EndBonus(BonusState& bonus) {
  bonus.kind = BonusKind::kNone;
  bonus.phase = BonusPhase::kEnded;
}

void CountBonusLevel(BonusState& bonus) {
  if (++bonus.levelCount >= kBonusLevels) EndBonus(bonus);
}

}  // namespace quillox
