// SPDX-License-Identifier: GPL-3.0-or-later
// The level loader on texts of its own: the reading rules, and texts that break them ending the
// game cleanly instead of reading on for ever.
#include <gtest/gtest.h>

#include <string>

#include "playfield/brick.h"
#include "playfield/level_loader.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// Gives LoadLevel small texts and checks the bricks, counters and flags it leaves in the game
// world. Loaded owns the fixture: it puts in a text with its row-mark reading and sets the
// counters back to the top, and each test then calls LoadLevel itself. A start level of 1 or more
// picks the level counted from the top, while 0 goes on from where the last load stopped.
// Directions and Bricks read the result back from the sprite list.
struct Loaded {
  test::GameFixture game;
  explicit Loaded(const std::string& text,
                  LevelText::RowMarks marks = LevelText::RowMarks::kIgnored) {
    game.SkipLogo();
    game.world().play.levels = LevelText(text, marks);
    game.world().play.counters.levelLine = 0;
    game.world().play.counters.levelNumber = 0;
  }
  World& world() { return game.world(); }
  std::vector<int> Directions() {  // each brick's slide, in the order made
    std::vector<int> out;
    for (const auto& sprite : world().play.sprites.Sprites()) {
      // The list can hold sprites of other kinds, for which the cast gives null, and killed bricks
      // that are still listed; neither counts as part of the loaded level.
      if (const auto* b = SpriteAs<Brick>(*sprite); b && !b->Killed()) out.push_back(b->directionX);
    }
    return out;
  }
  std::vector<std::string> Bricks() {  // "image@x,y" in the order made
    std::vector<std::string> out;
    for (const auto& sprite : world().play.sprites.Sprites()) {
      if (const auto* b = SpriteAs<Brick>(*sprite); b && !b->Killed()) {
        out.push_back(b->image->name + "@" + std::to_string(int(b->X())) + "," +
                      std::to_string(int(b->Y())));
      }
    }
    return out;
  }
};

TEST(LevelLoader, ReadsColumnsAfterTheFirstCharacterOfEachRow) {
  // Index c of a row stands at x = 20 * c, and row r, counted from 0, at y = 18 + 15 * r: the '7'
  // at index 5 of the first row gives 100,18 and the '5' at index 3 of the fourth gives 60,63.
  Loaded l(" 321 7   6 789\n11111111111111\n\n 0-5\nkonec_levelu\nkonec_hry\n");
  LoadLevel(l.world().play, 1);
  const std::vector<std::string> expected = {
      "kostka3@20,18", "kostka2@40,18", "kostka1@60,18", "kostka7@100,18", "kostka6@180,18",
      "kostka7@220,18", "kostka8@240,18", "kostka9@260,18",
      // a row without its leading blank loses its first digit: columns 1 to 13
      "kostka1@20,33", "kostka1@40,33", "kostka1@60,33", "kostka1@80,33", "kostka1@100,33",
      "kostka1@120,33", "kostka1@140,33", "kostka1@160,33", "kostka1@180,33", "kostka1@200,33",
      "kostka1@220,33", "kostka1@240,33", "kostka1@260,33",
      // the empty row leaves a gap; '0' and '-' are empty cells
      "kostka5@60,63"};
  EXPECT_EQ(l.Bricks(), expected);
  EXPECT_EQ(l.world().play.counters.bricksLeft, expected.size());
  // Lines count from 0: four rows and the separator take 0 to 4, so the next load begins at 5, the
  // end marker.
  EXPECT_EQ(l.world().play.counters.levelLine, 5);
  EXPECT_FALSE(l.world().flags.gameOver);
}

TEST(LevelLoader, StartingLaterSkipsWholeLevelsFromTheTop) {
  Loaded l(" 1\nkonec_levelu\n 22\nkonec_levelu\n 333\nkonec_levelu\nkonec_hry\n");
  LoadLevel(l.world().play, 3);
  EXPECT_EQ(l.world().play.counters.levelNumber, 3);
  EXPECT_EQ(l.Bricks(),
            (std::vector<std::string>{"kostka3@20,18", "kostka3@40,18", "kostka3@60,18"}));
  EXPECT_EQ(l.world().play.counters.levelLine, 6);
}

TEST(LevelLoader, TheEndMarkerEndsTheGameAsCompleted) {
  Loaded l(" 1\nkonec_levelu\nkonec_hry\n");
  // With 0 in the last row, a score of 0 is enough to reach it, so the name entry does not depend
  // on points made here.
  l.world().shell.settings.highScorePoints[4] = 0;
  LoadLevel(l.world().play, 1);
  LoadLevel(l.world().play, 0);
  EXPECT_EQ(l.world().play.counters.levelNumber, 2);
  EXPECT_TRUE(l.world().flags.gameCompleted);
  EXPECT_TRUE(l.world().flags.gameOver);
  EXPECT_TRUE(l.world().flags.nameEntry) << "a score that reaches the last row asks for a name";
  EXPECT_TRUE(l.world().flags.musicPlaying);
  EXPECT_EQ(l.world().play.counters.levelLine, 2) << "stays on the end marker";
}

TEST(LevelLoader, InTheDemoTheEndMarkerGoesBackToTheMenu) {
  Loaded l("konec_hry\n");
  l.world().flags.demoMode = true;
  LoadLevel(l.world().play, 1);
  EXPECT_FALSE(l.world().flags.gameOver);
  EXPECT_FALSE(l.world().flags.gameCompleted);
  EXPECT_TRUE(l.world().flags.menuActive);
  EXPECT_TRUE(l.world().flags.clearPlayfield);
}

// Adds no separator of its own, so the level text must end with its konec_levelu line; the end
// marker comes once, after the last copy.
std::string Repeated(const std::string& level, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += level;
  return text + "konec_hry\n";
}

TEST(LevelLoader, APacksMarkedRowsSlideAndOnlyThose) {
  struct Case {
    const char* what;
    std::string text;
    LevelText::RowMarks marks;
    uint16_t start;
    std::vector<int> directions;
    bool movingBricks;
  };
  // Four bricks over three rows, made in the order 1, 2, 3, 4; a mark on the middle row alone
  // therefore gives 0, 1, 1, 0.
  const std::string marked = " 1\n>23\n 4\nkonec_levelu\n";
  for (const Case& c : {
           Case{"a pack's sliding row",
                Repeated(marked, 1),
                LevelText::RowMarks::kSlide,
                1,
                {0, 1, 1, 0},
                true},
           Case{"a pack's level without one",
                Repeated(" 12\nkonec_levelu\n", 1),
                LevelText::RowMarks::kSlide,
                1,
                {0, 0},
                false},
           Case{"a pack's level 30 is a level like any other",
                Repeated(" 12\nkonec_levelu\n", 30),
                LevelText::RowMarks::kSlide,
                30,
                {0, 0},
                false},
           Case{"the built-in reading ignores the mark",
                Repeated(marked, 1),
                LevelText::RowMarks::kIgnored,
                1,
                {0, 0, 0, 0},
                false},
           Case{"while its level 30 slides whole",
                Repeated(marked, 30),
                LevelText::RowMarks::kIgnored,
                30,
                {1, 1, 1, 1},
                true},
       }) {
    SCOPED_TRACE(c.what);
    Loaded l(c.text, c.marks);
    LoadLevel(l.world().play, c.start);
    EXPECT_EQ(l.Directions(), c.directions);
    EXPECT_EQ(l.world().flags.movingBricks, c.movingBricks);
  }
}

// Level 1000 holds brick 1000 % 9 + 1 = 2. A start level cut to 8 bits would be 232 and show
// kostka8, so the brick tells the two apart.
TEST(LevelLoader, StartsBeyondLevel255InALongPack) {
  std::string text;
  for (int i = 1; i <= 1000; ++i)
    text += " " + std::to_string(i % 9 + 1) + "\nkonec_levelu\n";
  Loaded l(text + "konec_hry\n", LevelText::RowMarks::kSlide);
  LoadLevel(l.world().play, 1000);
  EXPECT_EQ(l.world().play.counters.levelNumber, 1000);
  EXPECT_EQ(l.Bricks(), std::vector<std::string>{"kostka2@20,18"});
  EXPECT_FALSE(l.world().flags.gameOver);
}

// Texts the built-in set never has: each must end the game at the end of the text, as the end
// marker would, after at most one more level.
TEST(LevelLoader, MalformedTextsEndAtTheEndOfTheText) {
  struct Case {
    const char* what;
    std::string text;
    uint8_t start;
    std::size_t bricksFirst;  // bricks of the first load
  };
  const std::string noSeparators(70000 * 3, 'x');
  std::string longText;
  // 70000 lines go beyond 65535, so a 16-bit line index would wrap to the top and never meet the
  // end of the text.
  for (int i = 0; i < 70000; ++i)
    longText += " \n";
  for (const Case& c : {
           Case{"empty text", "", 1, 0},
           Case{"no end marker", " 1\nkonec_levelu\n", 1, 1},
           Case{"last level without its separator", " 11\n", 1, 2},
           Case{"start level past the last", " 1\nkonec_levelu\nkonec_hry\n", 9, 0},
           Case{"only empty rows left", " 1\nkonec_levelu\n\n\n", 1, 1},
           Case{"more lines than a 16-bit index reaches", longText, 1, 0},
           Case{"one endless line", noSeparators, 1, 0},
       }) {
    SCOPED_TRACE(c.what);
    Loaded l(c.text);
    LoadLevel(l.world().play, c.start);
    EXPECT_EQ(l.world().play.counters.bricksLeft, c.bricksFirst);
    // A first load that found a level leaves the game running, so a second one has to run into the
    // end of the text.
    if (!l.world().flags.gameOver) LoadLevel(l.world().play, 0);
    EXPECT_TRUE(l.world().flags.gameOver);
    EXPECT_TRUE(l.world().flags.gameCompleted);
  }
}

}  // namespace
}  // namespace quillox
