// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus table: the draw grants its kinds, one draw more grants nothing, and the running kind
// is named over the play field until it ends.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/layout.h"
#include "core/random.h"
#include "media/text_styles.h"
#include "playfield/bonus.h"
#include "playfield/new_game.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

TEST(Bonus, OneDrawInFourGrantsNothingAndTheOthersEachKindOfTheTable) {
  std::array<int, 4> outcomes{};  // by BonusKind: none, then the table's three kinds
  for (uint32_t seed = 1; seed <= 4000; ++seed) {
    Random random;
    random.Seed(seed);
    BonusState bonus;
    GrantBonus(bonus, random);
    const auto kind = static_cast<std::size_t>(bonus.kind);
    ASSERT_LT(kind, outcomes.size()) << "a kind beyond the table, seed " << seed;
    EXPECT_EQ(bonus.Running(), kind != 0) << seed;
    ++outcomes[kind];
  }
  for (std::size_t kind = 0; kind < outcomes.size(); ++kind) {
    EXPECT_GT(outcomes[kind], 800) << "kind " << kind;
    EXPECT_LT(outcomes[kind], 1200) << "kind " << kind;
  }
}

// The texts of the last frame that start with "BONUS: ".
std::vector<DrawnText> BonusTexts(test::GameFixture& fixture) {
  std::vector<DrawnText> found;
  for (const DrawnText& text : fixture.game().display.LastCanvas().Drawn()) {
    if (text.text.starts_with("BONUS: ")) found.push_back(text);
  }
  return found;
}

TEST(Bonus, TheRunningKindIsNamedOverThePlayFieldUntilItEnds) {
  struct Case {
    BonusKind kind;
    const char* shown;
  };
  for (const Case& c : {Case{BonusKind::kWidePaddle, "BONUS: ŠIROKÁ PÁLKA"},
                        Case{BonusKind::kDoubleScore, "BONUS: SKÓRE X2"},
                        Case{BonusKind::kSuperBall, "BONUS: SUPER MÍČEK"}}) {
    SCOPED_TRACE(c.shown);
    test::GameFixture fixture;
    fixture.SkipLogo();
    NewGame(fixture.world().play);
    BonusState& bonus = fixture.world().play.counters.bonus;
    StartBonus(bonus, c.kind);
    fixture.Frames(16);
    const std::vector<DrawnText> shown = BonusTexts(fixture);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.shown);
    EXPECT_EQ(shown[0].y, kPlayMessageY + kRowPitch);
    EXPECT_EQ(shown[0].brushColor, kPlayStyle.brushColor);
    EXPECT_EQ(shown[0].fontColor, kPlayStyle.fontColor);

    EndBonus(bonus);
    fixture.Frames(16);
    EXPECT_TRUE(BonusTexts(fixture).empty());
  }
}

}  // namespace
}  // namespace quillox
