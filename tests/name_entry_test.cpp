// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a name entry: the name goes into the table and the settings file without blanks at
// either end, and a name of blanks alone as an empty one.
#include <gtest/gtest.h>

#include "screens/high_scores.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

TEST(NameEntry, StoresTheNameWithoutBlanksAtEitherEnd) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{"ANONYM ", "ANONYM"}, Case{"  JAN NOVÁK ", "JAN NOVÁK"},
                        Case{"A B", "A B"}, Case{"   ", ""}, Case{"", ""}}) {
    test::GameFixture game;
    World& world = game.world();
    world.flags.nameEntry = true;
    world.play.counters.score = 6000;
    world.shell.settings.playerName = c.typed;
    FinishNameEntry(world.shell, world.play.counters.score);
    EXPECT_EQ(world.shell.settings.playerName, c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(world.shell.settings.highScoreNames[0], c.stored) << '"' << c.typed << '"';
    const std::string& file = game.settingsFile().text.value_or("");
    EXPECT_NE(file.find("score1_name=" + std::string(c.stored) + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("jmeno=" + std::string(c.stored) + "\n"), std::string::npos) << file;
  }
}

}  // namespace
}  // namespace quillox
