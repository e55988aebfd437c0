// SPDX-License-Identifier: GPL-3.0-or-later
// A game of a level pack plays into that pack's own table: it asks for a name by that table's
// last row, stores the name there, and the high-score screen shows it, turning from pack to pack
// with Left and Right. The built-in set's table and screen stay as they always were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/world.h"
#include "core/pack_tables.h"
#include "media/canvas_font.h"
#include "media/utf8.h"
#include "platform/api/keys.h"
#include "playfield/game_end.h"
#include "screens/high_scores.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// Whole games and single calls are run through the fixture, then judged by the world's settings,
// the settings file's text and the texts drawn on a canvas. Packs and Rows build the two things
// the screens work from: the list of packs, whose index is what chosen and tablePack hold, and the
// tables, which are keyed by a pack's name. TextsAt picks drawn texts by their height: the pack's
// name stands at 76, the table's first row at 90 and the following rows 14 apart. The canvas holds
// what was drawn last, so a test that drives the game runs a frame before it looks there.
constexpr int kPackLineY = 76;

// The packs as start-up lists them: the built-in set, then a pack of each name given; a name
// starting with '!' is a pack that could not be read.
PackChoice Packs(const std::vector<std::string>& names) {
  PackChoice choice;
  PackEntry builtIn;
  builtIn.info = {"PŮVODNÍ ÚROVNĚ", "Quillox", ""};
  builtIn.levelCount = 50;
  choice.packs.push_back(builtIn);
  for (const std::string& name : names) {
    PackEntry entry;
    entry.origin = PackOrigin::kPlayer;
    entry.path = "/levels/" + name + ".txt";
    // An unreadable pack gets a problem but no name, levels or level count.
    if (name.starts_with('!')) {
      entry.problem = entry.path + ":1:1: not a pack";
    } else {
      entry.info.name = name;
      entry.levelCount = 1;
      entry.pack.info = entry.info;
      entry.pack.levels = {PackLevel{{" 1"}}};
    }
    // Unreadable packs are listed too and take up an index: of "Jaro", "!rozbity", "Leto", the
    // last is pack 3.
    choice.packs.push_back(entry);
  }
  return choice;
}

// Row i of a table is names[i] with points[i]; a row without an entry is an empty name with 0
// points.
PackTable Rows(std::array<std::string, 5> names, std::array<int32_t, 5> points) {
  return {std::move(names), points};
}

// A copy, so that one frame's texts can be compared with those of later frames.
std::vector<DrawnText> Drawn(test::GameFixture& game) {
  const auto drawn = game.game().display.LastCanvas().Drawn();
  return {drawn.begin(), drawn.end()};
}

// The height must match exactly. A filled row gives two texts, its place with the name and then
// the points.
std::vector<DrawnText> TextsAt(test::GameFixture& game, int y) {
  std::vector<DrawnText> found;
  for (const DrawnText& text : game.game().display.LastCanvas().Drawn()) {
    if (text.y == y) found.push_back(text);
  }
  return found;
}

TEST(PackTableGame, AGameAsksForANameByThePlayedPacksLastRow) {
  struct Case {
    const char* what;
    std::size_t chosen;
    int32_t score;
    bool demo;
    bool asks;
  };
  // The number after the text is the index into the packs: 1 is Jaro, which has no table, 2 is
  // Leto with 5000 in its last row, and 3 is Zima with 300. A score equal to the last row is
  // enough to be asked, and 500 is enough for Zima although the built-in set wants 1000.
  const Case cases[] = {
      {"the built-in set, below its last row", 0, 999, false, false},
      {"the built-in set, at its last row", 0, 1000, false, true},
      {"a pack no game has entered: any score", 1, 0, false, true},
      {"a pack, below its own last row though above the built-in set's", 2, 4999, false, false},
      {"a pack, at its own last row", 2, 5000, false, true},
      {"a pack whose last row is below the built-in set's", 3, 500, false, true},
      {"a pack, below its last row", 3, 299, false, false},
      {"the demo never asks", 1, 9000, true, false},
  };
  for (const Case& c : cases) {
    // A new game for each case, so that a name entry begun by one case cannot pass for the next
    // one's.
    test::GameFixture game;
    World& world = game.world();
    world.shell.packs = Packs({"Jaro", "Leto", "Zima"});
    // The upper rows are far below the last one on purpose: 4999 beats four of the five and must
    // still not be asked for a name.
    world.shell.settings.packTables["Leto"] = Rows({"A", "B", "C", "D", "E"}, {9, 8, 7, 6, 5000});
    world.shell.settings.packTables["Zima"] = Rows({"A", "", "", "", ""}, {900, 0, 0, 0, 300});
    world.shell.packs.chosen = c.chosen;
    world.flags.demoMode = c.demo;
    world.play.counters.score = c.score;
    EndGame(world.play, false);
    EXPECT_EQ(world.flags.nameEntry, c.asks) << c.what;
  }
}

TEST(PackTableGame, TheNameGoesIntoThePlayedPacksTableWhichIsSavedAndShown) {
  test::GameFixture game;
  game.SkipLogo();
  World& world = game.world();
  // The bracket in the name would end the section's heading too early, so the file must hold it as
  // \5D.
  world.shell.packs = Packs({"Jaro", "Kostky ]=č"});
  world.shell.packs.chosen = 2;
  world.shell.settings.packTables["Kostky ]=č"] = Rows({"A", "", "", "", ""}, {300, 0, 0, 0, 0});
  // Kept to show that the built-in set's own table is left alone.
  const Settings before = world.shell.settings;
  world.flags.nameEntry = true;
  world.shell.settings.playerName = "EVA ";
  FinishNameEntry(world.shell, 450);
  game.Frames(16);

  // 450 is above A's 300, so EVA takes the first row, without the blank typed after it, and A
  // moves down to the second.
  EXPECT_EQ(world.shell.settings.packTables,
            (PackTables{{"Kostky ]=č", Rows({"EVA", "A", "", "", ""}, {450, 300, 0, 0, 0})}}));
  EXPECT_EQ(world.shell.settings.highScoreNames, before.highScoreNames);
  EXPECT_EQ(world.shell.settings.highScorePoints, before.highScorePoints);
  const std::string file = game.settingsFile().text.value_or("");
  EXPECT_NE(file.find("[Quillox pack Kostky \\5D=č]\nscore1_name=EVA\nscore2_name=A\n"),
            std::string::npos)
      << file;
  EXPECT_TRUE(world.flags.highScoresShown);
  EXPECT_EQ(world.shell.state.tablePack, 2u);
  const std::vector<DrawnText> packLine = TextsAt(game, kPackLineY);
  ASSERT_EQ(packLine.size(), 1u);
  EXPECT_EQ(packLine[0].text, "< Kostky ]=č >");
  const std::vector<DrawnText> first = TextsAt(game, 90);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "1. EVA");
  EXPECT_EQ(first[1].text, "450");
  // A row no game has filled shows its place alone.
  const std::vector<DrawnText> third = TextsAt(game, 90 + 2 * 14);
  // The third row is at 90 + 2 * 14 = 118, and one text there means that no points are drawn.
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].text, "3.");
}

// The whole way through the game's own keys: a game of a pack lost with no points still reaches
// the pack's empty table, and the name typed goes there.
TEST(PackTableGame, ALostGameOfAPackEndsInItsTable) {
  test::GameFixture game;
  game.SkipLogo();
  World& world = game.world();
  world.shell.packs = Packs({"Jaro"});
  world.shell.packs.chosen = 1;
  world.shell.hidden.startLives = 0;
  // NOVÁ HRA, then the chooser's Enter on the pack it opens on: the one chosen.
  for (int press = 0; press < 2; ++press) {
    // The key is released and frames run before the second press, so that it meets the chooser and
    // not the menu.
    game.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
    game.game().OnKeyUp(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
    game.Frames(16, 2);
  }
  // Space is held down in the input's key state, not sent as a key event, and must be let go
  // before the name is typed.
  game.machine().input.keys[kKeySpace] = true;
  // The bound of 20 turns makes a game that does not end fail at the check below instead of
  // hanging the test.
  for (int i = 0; i < 20 && !world.flags.gameOver; ++i)
    game.Frames(3000);
  game.machine().input.keys[kKeySpace] = false;
  ASSERT_TRUE(world.flags.nameEntry) << "score " << world.play.counters.score;
  game.game().OnKeyUp(kKeySpace, PhysicalKeyOnUsKeyboard(kKeySpace));
  // Six presses clear the six letters of ANONYM, the name a player starts with.
  for (int i = 0; i < 6; ++i)
    game.game().OnKeyDown(kKeyBackspace, PhysicalKeyOnUsKeyboard(kKeyBackspace));
  for (const uint16_t key : {uint16_t{'I'}, uint16_t{'V'}, uint16_t{'A'}}) {
    game.game().OnKeyDown(key, PhysicalKeyOnUsKeyboard(key));
    game.game().OnKeyUp(key, PhysicalKeyOnUsKeyboard(key));
  }
  game.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  game.game().OnKeyUp(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  game.Frames(16);
  // The score depends on how the game went, so the expected table takes it from the world instead
  // of a fixed number.
  const int32_t score = world.play.counters.score;
  EXPECT_EQ(world.shell.settings.packTables,
            (PackTables{{"Jaro", Rows({"IVA", "", "", "", ""}, {score, 0, 0, 0, 0})}}));
  EXPECT_EQ(world.shell.settings.highScoreNames[4], "ZUMBO");
  EXPECT_TRUE(world.flags.highScoresShown);
  EXPECT_EQ(world.shell.state.tablePack, 1u);
  EXPECT_EQ(TextsAt(game, kPackLineY).at(0).text, "< Jaro >");
  EXPECT_NE(game.settingsFile().text.value_or("").find("[Quillox pack Jaro]\nscore1_name=IVA\n"),
            std::string::npos);
}

TEST(PackTableGame, LeftAndRightTurnThroughThePlayablePacksTables) {
  test::GameFixture game;
  game.SkipLogo();
  World& world = game.world();
  // The indices are 0 for the built-in set, 1 for Jaro, 2 for the unreadable pack and 3 for Leto.
  world.shell.packs = Packs({"Jaro", "!rozbity", "Leto"});
  world.shell.settings.packTables["Leto"] = Rows({"L", "", "", "", ""}, {77, 0, 0, 0, 0});
  world.shell.packs.chosen = 3;
  // The menu's NEJLEPŠÍ HRÁČI opens on the table of the pack the next game plays.
  world.shell.state.menuCursor = 2;
  game.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  game.game().OnKeyUp(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  ASSERT_TRUE(world.flags.highScoresShown);
  EXPECT_EQ(world.shell.state.tablePack, 3u);
  struct Step {
    uint16_t key;
    std::size_t pack;
    const char* line;
    const char* firstRow;
  };
  // Each step starts where the one before it ended, the first at pack 3. Right goes 3, 0, 1, 3, 0,
  // so it wraps at the end and passes over pack 2; Left goes 0, 3, 1 and does the same backwards.
  // Enter does not turn the table.
  const Step steps[] = {
      {kKeyRight, 0, "< PŮVODNÍ ÚROVNĚ >", "1. KVAK"},
      {kKeyRight, 1, "< Jaro >", "1."},
      {kKeyRight, 3, "< Leto >", "1. L"},
      {kKeyPadRight, 0, "< PŮVODNÍ ÚROVNĚ >", "1. KVAK"},
      {kKeyLeft, 3, "< Leto >", "1. L"},
      {kKeyPadLeft, 1, "< Jaro >", "1."},
      {kKeyEnter, 1, "< Jaro >", "1."},
  };
  for (const Step& step : steps) {
    const std::size_t before = world.shell.state.tablePack;
    game.game().OnKeyDown(step.key, PhysicalKeyOnUsKeyboard(step.key));
    EXPECT_EQ(world.shell.state.tablePack, before) << "the release turns, not the press";
    game.game().OnKeyUp(step.key, PhysicalKeyOnUsKeyboard(step.key));
    game.Frames(16);
    EXPECT_EQ(world.shell.state.tablePack, step.pack);
    ASSERT_EQ(TextsAt(game, kPackLineY).size(), 1u);
    EXPECT_EQ(TextsAt(game, kPackLineY)[0].text, step.line);
    EXPECT_EQ(TextsAt(game, 90)[0].text, step.firstRow);
  }
}

TEST(PackTableGame, WithOnlyTheBuiltInSetTheScreenIsTheOneItAlwaysWas) {
  struct Case {
    const char* what;
    bool listed;
    std::vector<std::string> packs;
  };
  // The flag tells an untouched list from one that holds the built-in set, since both cases name
  // no packs.
  const Case cases[] = {
      {"no list of packs yet", false, {}},
      {"the built-in set alone", true, {}},
      {"besides it only packs that cannot be played", true, {"!rozbity", "!jiny"}},
  };
  for (const Case& c : cases) {
    test::GameFixture game;
    game.SkipLogo();
    World& world = game.world();
    if (c.listed) world.shell.packs = Packs(c.packs);
    // A table left in the settings by a pack that is not listed: its 99999 points must not show up
    // anywhere.
    world.shell.settings.packTables["Jaro"] = Rows({"J", "", "", "", ""}, {99999, 0, 0, 0, 0});
    ShowHighScores(world.shell);
    game.Frames(16);
    const std::vector<DrawnText> shown = Drawn(game);
    // The release alone is sent, since that is what turns the table where there are packs to turn
    // to.
    for (const uint16_t key : {kKeyLeft, kKeyRight}) {
      game.game().OnKeyUp(key, PhysicalKeyOnUsKeyboard(key));
      game.Frames(16);
      EXPECT_EQ(world.shell.state.tablePack, 0u) << c.what;
      EXPECT_EQ(Drawn(game), shown) << c.what;
    }
    EXPECT_TRUE(TextsAt(game, kPackLineY).empty()) << c.what;
    ASSERT_EQ(TextsAt(game, 90).size(), 2u) << c.what;
    EXPECT_EQ(TextsAt(game, 90)[0].text, "1. KVAK") << c.what;
    EXPECT_EQ(TextsAt(game, 90)[1].text, "5000") << c.what;
  }
}

TEST(PackTableGame, ALongPacksNameIsCutToTheRowsWidth) {
  struct Case {
    std::string name;
    std::string line;
  };
  // Up to 36 letters fit. A longer name keeps its first 33 and gets three dots, which makes 36
  // again. Ž takes two bytes in UTF-8, so the last case fails if bytes are counted instead of
  // letters.
  const Case cases[] = {
      {"Dvacet čtyři písmena XYZ", "< Dvacet čtyři písmena XYZ >"},
      {std::string(36, 'W'), "< " + std::string(36, 'W') + " >"},
      {std::string(37, 'W'), "< " + std::string(33, 'W') + "... >"},
      {std::string(60, 'i'), "< " + std::string(33, 'i') + "... >"},
      {"ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "< ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ... >"},
  };
  for (const Case& c : cases) {
    test::GameFixture game;
    World& world = game.world();
    world.shell.packs = Packs({c.name});
    world.shell.state.tablePack = 1;
    Canvas canvas;
    DrawHighScoreTable(world.shell.settings, world.shell.packs, world.shell.state, canvas);
    // Stays null when nothing is drawn at that height, which the check after the loop catches
    // before the text is read.
    const DrawnText* line = nullptr;
    for (const DrawnText& text : canvas.Drawn()) {
      if (text.y == kPackLineY) line = &text;
    }
    ASSERT_TRUE(line) << c.name;
    EXPECT_EQ(line->text, c.line);
    // Centred within the rows' width: from the names' column to as far from the right edge.
    const int width = kGlyphWidth * static_cast<int>(LetterCount(line->text));
    EXPECT_GE(line->x, 40) << c.name;
    EXPECT_LE(line->x + width, 280) << c.name;
    // Twice the line's middle against twice 160, in whole numbers: the middle may be off by half a
    // glyph, which leaves room for rounding.
    EXPECT_LE(std::abs(2 * line->x + width - 320), kGlyphWidth) << c.name;
  }
}

}  // namespace
}  // namespace quillox
