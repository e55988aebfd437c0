// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/bonus.h"

#include "core/texts.h"
#include "core/world.h"

namespace quillox {
namespace {

constexpr uint8_t kBonusLevels = 3;

}  // namespace

void GrantBonus(World& world) {
  if (world.flags.bonusActive) return;
  const auto kind = static_cast<BonusKind>(world.random.Next(4));
  if (kind == BonusKind::kNone) return;
  world.counters.bonusKind = kind;
  world.flags.bonusActive = true;
  world.flags.bonusExpired = false;
  world.counters.bonusLevelCount = 0;
}

void EndBonus(World& world) {
  world.flags.bonusExpired = true;
  world.flags.bonusActive = false;
  world.counters.bonusKind = BonusKind::kNone;
}

void CountBonusLevel(World& world) {
  if (++world.counters.bonusLevelCount >= kBonusLevels) EndBonus(world);
}

std::string_view BonusName(BonusKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index >= 1 && index <= text::kBonusNames.size() ? text::kBonusNames[index - 1] : "";
}

}  // namespace quillox
