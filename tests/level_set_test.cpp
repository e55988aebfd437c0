// SPDX-License-Identifier: GPL-3.0-or-later
// The fifty built-in levels, loaded by the game's own loader, against the level table the game
// was designed with: where each level starts in the text, its rows, and its bricks by kind.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "playfield/brick.h"
#include "playfield/level_loader.h"
#include "playfield/new_game.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// Starts a game at each of the fifty built-in levels and compares what was loaded with that
// level's row in kLevels. One fixture serves the whole run: the start level is set, NewGame loads
// it, the counters and the sprite list are checked, and the field is cleared before the next
// round. That clearing matters, because the kinds are counted from whatever bricks are in the
// sprite list. A second test pins the end of the text, so that no line can be added or lost behind
// the last level.
struct LevelFacts {
  int level;
  int firstLine;  // 1-based line of the level's first row in the text
  int rows;
  int bricks;
  std::array<int, 9> byKind;  // kostka1 .. kostka9
};

// The columns depend on each other, so an edit must keep them in step. A level's first line plus
// its rows plus 1 for the separator is the next level's first line, as in 5 + 7 + 1 = 13 for level
// 2, and the nine counts add up to the bricks, as in 4 + 14 + 24 + 28 + 14 + 2 = 86 for level 5.
constexpr std::array<LevelFacts, 50> kLevels = {{
    {1, 1, 3, 42, {14, 14, 14, 0, 0, 0, 0, 0, 0}},
    {2, 5, 7, 56, {14, 14, 14, 14, 0, 0, 0, 0, 0}},
    {3, 13, 6, 84, {35, 0, 14, 0, 0, 35, 0, 0, 0}},
    {4, 20, 8, 76, {0, 0, 28, 36, 12, 0, 0, 0, 0}},
    {5, 29, 9, 86, {4, 14, 24, 28, 14, 2, 0, 0, 0}},
    {6, 39, 9, 72, {0, 36, 36, 0, 0, 0, 0, 0, 0}},
    {7, 49, 6, 44, {0, 0, 0, 0, 44, 0, 0, 0, 0}},
    {8, 56, 9, 84, {42, 22, 20, 0, 0, 0, 0, 0, 0}},
    {9, 66, 8, 68, {28, 0, 0, 0, 28, 12, 0, 0, 0}},
    {10, 75, 9, 54, {0, 0, 18, 0, 0, 0, 0, 36, 0}},
    {11, 85, 9, 78, {0, 0, 0, 24, 24, 30, 0, 0, 0}},
    {12, 95, 8, 42, {2, 4, 6, 8, 10, 12, 0, 0, 0}},
    {13, 104, 8, 58, {16, 12, 0, 18, 12, 0, 0, 0, 0}},
    {14, 113, 9, 74, {0, 0, 37, 0, 37, 0, 0, 0, 0}},
    {15, 123, 8, 68, {34, 34, 0, 0, 0, 0, 0, 0, 0}},
    {16, 132, 9, 52, {0, 8, 8, 0, 0, 36, 0, 0, 0}},
    {17, 142, 9, 63, {7, 14, 14, 14, 14, 0, 0, 0, 0}},
    {18, 152, 9, 63, {0, 0, 0, 0, 27, 36, 0, 0, 0}},
    {19, 162, 9, 72, {30, 0, 24, 18, 0, 0, 0, 0, 0}},
    {20, 172, 7, 98, {4, 0, 0, 46, 48, 0, 0, 0, 0}},
    {21, 180, 9, 74, {0, 0, 0, 37, 0, 37, 0, 0, 0}},
    {22, 190, 6, 72, {12, 12, 12, 12, 12, 12, 0, 0, 0}},
    {23, 197, 8, 64, {28, 18, 18, 0, 0, 0, 0, 0, 0}},
    {24, 206, 8, 33, {0, 0, 0, 18, 15, 0, 0, 0, 0}},
    {25, 215, 7, 98, {4, 0, 0, 46, 0, 0, 0, 48, 0}},
    {26, 223, 4, 56, {0, 0, 0, 28, 0, 28, 0, 0, 0}},
    {27, 228, 8, 58, {20, 0, 30, 0, 8, 0, 0, 0, 0}},
    {28, 237, 9, 70, {7, 7, 7, 7, 7, 35, 0, 0, 0}},
    {29, 247, 9, 70, {13, 14, 14, 12, 12, 5, 0, 0, 0}},
    {30, 257, 8, 8, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {31, 266, 9, 72, {16, 0, 0, 40, 16, 0, 0, 0, 0}},
    {32, 276, 9, 76, {21, 12, 12, 21, 5, 5, 0, 0, 0}},
    {33, 286, 4, 28, {0, 0, 0, 0, 0, 0, 0, 28, 0}},
    {34, 291, 9, 50, {9, 7, 5, 3, 10, 1, 3, 5, 7}},
    {35, 301, 8, 88, {0, 0, 0, 0, 44, 0, 0, 0, 44}},
    {36, 310, 9, 60, {7, 0, 7, 7, 7, 16, 16, 0, 0}},
    {37, 320, 8, 80, {0, 40, 0, 0, 0, 0, 0, 0, 40}},
    {38, 329, 8, 56, {14, 14, 0, 0, 0, 14, 14, 0, 0}},
    {39, 338, 7, 98, {11, 11, 11, 11, 11, 11, 11, 11, 10}},
    {40, 346, 8, 48, {0, 0, 0, 24, 0, 0, 0, 24, 0}},
    {41, 355, 9, 98, {0, 0, 14, 0, 0, 0, 0, 28, 56}},
    {42, 365, 8, 56, {20, 16, 0, 0, 0, 20, 0, 0, 0}},
    {43, 374, 9, 48, {0, 0, 0, 0, 28, 20, 0, 0, 0}},
    {44, 384, 7, 98, {0, 0, 38, 0, 0, 0, 0, 60, 0}},
    {45, 392, 9, 57, {14, 0, 0, 7, 7, 7, 0, 22, 0}},
    {46, 402, 6, 68, {14, 0, 14, 0, 0, 0, 20, 0, 20}},
    {47, 409, 6, 84, {18, 18, 12, 12, 12, 12, 0, 0, 0}},
    {48, 416, 5, 56, {14, 7, 7, 14, 7, 0, 0, 0, 7}},
    {49, 422, 9, 98, {0, 0, 0, 21, 0, 21, 21, 21, 14}},
    {50, 432, 7, 36, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
}};

TEST(LevelSet, EveryLevelLoadsWithItsRowsAndBricks) {
  test::GameFixture game;
  World& world = game.world();
  int total = 0;
  for (const LevelFacts& facts : kLevels) {
    SCOPED_TRACE("level " + std::to_string(facts.level));
    // Has to be set before NewGame, which takes the level to load from here.
    world.shell.hidden.startLevel = facts.level;
    NewGame(world.play);
    EXPECT_EQ(world.play.counters.levelNumber, facts.level);
    // The loader stops just past the level's separator line.
    EXPECT_EQ(world.play.counters.levelLine, facts.firstLine - 1 + facts.rows + 1);
    EXPECT_EQ(world.play.counters.bricksLeft, facts.bricks);
    // The built-in text is read without row marks, so sliding hangs on the level number alone:
    // level 30 slides whole and the others stand still.
    EXPECT_EQ(world.flags.movingBricks, facts.level == 30);
    std::array<int, 9> byKind{};
    for (const auto& sprite : world.play.sprites.Sprites()) {
      const auto* brick = SpriteAs<Brick>(*sprite);
      if (brick == nullptr || brick->Killed()) continue;
      // The last character of the image name gives the kind: "kostka7" yields '7' - '1' = 6, the
      // seventh slot. This relies on each brick's image name ending in a digit from 1 to 9.
      ++byKind[brick->image->name.back() - '1'];
      EXPECT_EQ(brick->directionX, facts.level == 30 ? 1 : 0);
    }
    EXPECT_EQ(byKind, facts.byKind);
    total += facts.bricks;
    // Clear the field before the next level, as entering the menu would.
    world.flags.clearPlayfield = true;
    // The flag needs frames to take effect; bricks left standing would be counted with the next
    // level's.
    game.Frames(16);
  }
  // Sums the table's own brick counts, so a changed row is noticed even if the level text was
  // changed to match it.
  EXPECT_EQ(total, 3292);
}

TEST(LevelSet, TheTextEndsWithTheEndMarkerRightAfterLevel50) {
  test::GameFixture game;
  EXPECT_EQ(game.world().play.levels.LineCount(), 440u);
  EXPECT_EQ(game.world().play.levels.Line(439), kEndOfLevels);
  EXPECT_EQ(game.world().play.levels.Line(438), kLevelSeparator);
}

}  // namespace
}  // namespace quillox
