// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/high_scores.h"

#include <gtest/gtest.h>

#include "app/world.h"
#include "core/high_score_table.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/utf8.h"

#include "platform/api/keys.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// Tests the five-row score table and the typing of the player's name. Names and points are
// parallel arrays in Settings, and InsertHighScore shifts both together in place. MergeHighScores
// changes its first argument, adding the rows that the stored table gained over the base. The
// drawing test looks up each row's texts on the canvas and measures the gap between them, while
// the name tests send key codes and read the name back from the settings.
Settings Table(std::array<int32_t, 5> points) {
  Settings s;
  s.highScoreNames = {"A", "B", "C", "D", "E"};
  s.highScorePoints = points;
  return s;
}

// Reaching a row means having at least its points: 5000 goes above the old 5000, and 1000 takes
// the last row from E. A score of 999 reaches no row and changes nothing.
TEST(InsertHighScore, LandsAboveTheFirstRowItReaches) {
  struct Case {
    int32_t score;
    std::array<const char*, 5> names;
    std::array<int32_t, 5> points;
  };
  for (const Case& c : {
           Case{5000, {"N", "A", "B", "C", "D"}, {5000, 5000, 4000, 3000, 2000}},
           Case{4500, {"A", "N", "B", "C", "D"}, {5000, 4500, 4000, 3000, 2000}},
           Case{1000, {"A", "B", "C", "D", "N"}, {5000, 4000, 3000, 2000, 1000}},
           Case{999, {"A", "B", "C", "D", "E"}, {5000, 4000, 3000, 2000, 1000}},
           Case{-5, {"A", "B", "C", "D", "E"}, {5000, 4000, 3000, 2000, 1000}},
       }) {
    // Built anew for each score, since the insertion changes the table in place.
    Settings s = Table({5000, 4000, 3000, 2000, 1000});
    InsertHighScore(s, c.score, "N");
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(s.highScoreNames[row], c.names[row]) << c.score << " row " << row + 1;
      EXPECT_EQ(s.highScorePoints[row], c.points[row]) << c.score << " row " << row + 1;
    }
  }
}

TEST(InsertHighScore, EachTestSeesTheTableAsTheOneBeforeLeftIt) {
  // A table out of order (edited by hand): after the insertion at row 1, the test of row 4 holds
  // too on the table as that insertion left it.
  Settings s = Table({100, 900, 800, 700, 600});
  // The insertion at row 1 leaves 850, 100, 900, 800, 700. Row 2 holds just 100 but takes no
  // second N, because the row above it already has 850. At row 4 the score lies between 900 above
  // and 800 there, so N goes in again and 700 drops out.
  InsertHighScore(s, 850, "N");
  EXPECT_EQ(s.highScoreNames, (std::array<std::string, 5>{"N", "A", "B", "N", "C"}));
  EXPECT_EQ(s.highScorePoints, (std::array<int32_t, 5>{850, 100, 900, 850, 800}));
}

// What is new is found by comparing stored with base, not with ours. A row missing from ours may
// have been pushed out by our own games and must not return as if the other copy had just added
// it.
TEST(MergeHighScores, AddsOnlyWhatAnotherCopyStoredSinceOurBase) {
  struct Table5 {
    std::array<std::string, 5> names;
    std::array<int32_t, 5> points;
  };
  struct Case {
    const char* what;
    Table5 ours, base, stored, merged;
  };
  const Table5 defaults{{"A", "B", "C", "D", "E"}, {5000, 4000, 3000, 2000, 1000}};
  // 3500 fits between 4000 and 3000, so E falls off the end.
  const Table5 withN{{"A", "B", "N", "C", "D"}, {5000, 4000, 3500, 3000, 2000}};
  // A hand-edited table out of order, and ours after a game of 180 by N on it.
  const Table5 edited{{"A", "B", "C", "D", "E"}, {100, 900, 50, 800, 0}};
  // 180 goes in above 100, giving 180, 100, 900, 50, 800, and then again at row 4, between 900 and
  // 50. D's 800 is pushed out. Were it taken for a new row, it would land back at the top.
  const Table5 editedWithN{{"N", "A", "B", "N", "C"}, {180, 100, 900, 180, 50}};
  // Where both added, O's 6000 enters above our 5000 and pushes D out, leaving 6000, 5000, 4000,
  // 3500, 3000. For the two new 7000s the order of insertion matters: an equal score lands above,
  // so O1 has to go in before O2 for O2 to stay first. The doubled P shows that rows with the same
  // name and points are counted, not collapsed into one.
  const Case cases[] = {
      {"nothing new anywhere", defaults, defaults, defaults, defaults},
      {"only we added", withN, defaults, defaults, withN},
      {"only we added, to a table out of order", editedWithN, edited, edited, editedWithN},
      {"both added",
       withN,
       defaults,
       {{"O", "A", "B", "C", "D"}, {6000, 5000, 4000, 3000, 2000}},
       {{"O", "A", "B", "N", "C"}, {6000, 5000, 4000, 3500, 3000}}},
      {"equal points: the other copy's goes in by the insertion rule, above",
       withN,
       defaults,
       {{"A", "B", "O", "C", "D"}, {5000, 4000, 3500, 3000, 2000}},
       {{"A", "B", "O", "N", "C"}, {5000, 4000, 3500, 3500, 3000}}},
      {"two equal new ones of the other copy keep their order",
       defaults,
       defaults,
       {{"O2", "O1", "A", "B", "C"}, {7000, 7000, 5000, 4000, 3000}},
       {{"O2", "O1", "A", "B", "C"}, {7000, 7000, 5000, 4000, 3000}}},
      {"a player who scored the same twice keeps both",
       {{"A", "P", "P", "B", "C"}, {5000, 4500, 4500, 4000, 3000}},
       {{"A", "P", "B", "C", "D"}, {5000, 4500, 4000, 3000, 2000}},
       {{"A", "P", "B", "C", "D"}, {5000, 4500, 4000, 3000, 2000}},
       {{"A", "P", "P", "B", "C"}, {5000, 4500, 4500, 4000, 3000}}},
      {"rows our games pushed out stay out",
       {{"N1", "N2", "A", "B", "C"}, {9000, 8000, 5000, 4000, 3000}},
       defaults,
       defaults,
       {{"N1", "N2", "A", "B", "C"}, {9000, 8000, 5000, 4000, 3000}}},
  };
  for (const Case& c : cases) {
    Settings ours, base, stored;
    ours.highScoreNames = c.ours.names;
    ours.highScorePoints = c.ours.points;
    base.highScoreNames = c.base.names;
    base.highScorePoints = c.base.points;
    stored.highScoreNames = c.stored.names;
    stored.highScorePoints = c.stored.points;
    MergeHighScores(ours, base, stored);
    EXPECT_EQ(ours.highScoreNames, c.merged.names) << c.what;
    EXPECT_EQ(ours.highScorePoints, c.merged.points) << c.what;
  }
}

TEST(HighScoreTable, ANameStopsBeforeItsPoints) {
  // Names come from the file with up to 64 letters (of any bytes a hand may type there); each row
  // shows as much of its name as fits before the points, a blank letter apart, and the stored
  // names stay whole.
  test::GameFixture game;
  // A reference, so the names and points set here are the ones DrawHighScoreTable reads.
  Settings& s = game.world().shell.settings;
  // The accented name has letters of two bytes, so its width cannot be taken from its byte length.
  // The bytes 0x80 are UTF-8 continuation bytes with no lead byte, which the cutting and the
  // counting must both cope with.
  const std::array<std::string, 5> names = {std::string(64, 'W'),
                                            "JIŘÍ ŽÁKOVSKÝ NOVÁK Z POLIČKY U LITOMYŠLE",
                                            std::string(64, '\x80'), "KVAK", ""};
  s.highScoreNames = names;
  // All different, so each row's points can be found on the canvas by their text alone.
  s.highScorePoints = {99999, 5000, 400, 30, 2};
  Canvas canvas;
  DrawHighScoreTable(game.world().shell.settings, game.world().shell.packs,
                     game.world().shell.state, canvas);
  EXPECT_EQ(s.highScoreNames, names);
  for (int row = 0; row < 5; ++row) {
    const std::string place = std::to_string(row + 1) + ". " + names[row];
    const DrawnText* name = nullptr;
    const DrawnText* points = nullptr;
    for (const DrawnText& text : canvas.Drawn()) {
      if (text.text.starts_with(std::to_string(row + 1) + ". ")) name = &text;
      if (text.text == std::to_string(s.highScorePoints[row])) points = &text;
    }
    // Stops the test here if either text is missing, before the pointers are used.
    ASSERT_TRUE(name && points) << "row " << row + 1;
    const int cells = static_cast<int>(DecodeUtf8(name->text).size());
    EXPECT_TRUE(place.starts_with(name->text)) << name->text;
    // The extra cell is the blank one: "4. KVAK" has 7 letters, so the points may start no nearer
    // than 8 glyph widths from its left edge.
    EXPECT_LE(name->x + (cells + 1) * kGlyphWidth, points->x) << name->text;
    // Cut only where the whole name does not fit, and then by no more than it must be.
    if (name->text != place) {
      // With one letter more, the blank cell would no longer fit.
      EXPECT_GT(name->x + (cells + 2) * kGlyphWidth, points->x) << name->text;
    }
  }
}

TEST(NameEntry, KeysEditTheNameUpToFourteenLetters) {
  test::GameFixture game;
  World& world = game.world();
  world.shell.settings.playerName = "ANONYM";
  NameEntryKeyDown(world.shell, 'X');  // no name entry: nothing
  EXPECT_EQ(world.shell.settings.playerName, "ANONYM");
  world.flags.nameEntry = true;
  // Seven presses for six letters: the last one meets an empty name and must leave it empty.
  for (int i = 0; i < 7; ++i)
    NameEntryKeyDown(world.shell, kKeyBackspace);
  EXPECT_EQ(world.shell.settings.playerName, "");
  for (uint16_t key :
       {uint16_t{'P'}, uint16_t{kKeySpace}, uint16_t{'7'}, uint16_t{96}, uint16_t{186}}) {
    NameEntryKeyDown(world.shell, key);  // keypad 0 and punctuation type nothing
  }
  EXPECT_EQ(world.shell.settings.playerName, "P 7");
  // Three letters are there already, so 11 of the 20 go in and the rest are ignored.
  for (int i = 0; i < 20; ++i)
    NameEntryKeyDown(world.shell, 'Z');
  EXPECT_EQ(world.shell.settings.playerName, "P 7ZZZZZZZZZZZ");
  EXPECT_EQ(LetterCount(world.shell.settings.playerName), 14u);
}

TEST(NameEntry, BackspaceRemovesAWholeLetterOfALongerStoredName) {
  test::GameFixture game;
  World& world = game.world();
  world.shell.settings.playerName = "JIŘÍ ŽÁKOVSKÝ NOVÁK";  // from the file: longer than 14 letters
  world.flags.nameEntry = true;
  NameEntryKeyDown(world.shell, 'X');
  // Already 19 letters long, the name takes no X, but it is not cut down to 14 either.
  EXPECT_EQ(world.shell.settings.playerName, "JIŘÍ ŽÁKOVSKÝ NOVÁK");
  NameEntryKeyDown(world.shell, kKeyBackspace);
  NameEntryKeyDown(world.shell, kKeyBackspace);
  // The second press removes Á, which is two bytes in UTF-8. Taking one byte off would leave a
  // broken letter at the end.
  EXPECT_EQ(world.shell.settings.playerName, "JIŘÍ ŽÁKOVSKÝ NOV");
  for (int i = 0; i < 14; ++i)
    NameEntryKeyDown(world.shell, kKeyBackspace);
  // 17 letters less 14 leaves three, with the two-byte Ř still whole.
  EXPECT_EQ(world.shell.settings.playerName, "JIŘ");
}

}  // namespace
}  // namespace quillox
