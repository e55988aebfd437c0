// SPDX-License-Identifier: GPL-3.0-or-later
// Every game played is kept as a replay when it ends, however it ends; the table's rows play
// theirs again, exactly, and watching changes nothing the player set, won or keeps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/replay.h"
#include "core/replay_keeping.h"
#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/sim_script.h"
#include "frontends/headless/state_dump.h"
#include "quillox_version.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

// Plays whole games on the simulated machine and checks the replays they leave on its shelf.
// PlayAndLose brings a game to its end, Key then enters the name and moves through the table, and
// from there a row starts its replay. The shelf, the settings and the hidden settings belong to
// fixture_ and last for the whole test, so a second game finds what the first one left. The last
// test goes through the script runner instead, with files in a temporary folder.
class ReplaySessionTest : public testing::Test {
 protected:
  ReplaySessionTest() { fixture_.SkipLogo(); }

  Game& game() { return fixture_.game(); }
  World& world() { return fixture_.world(); }
  MemoryReplayShelf& Shelf() { return fixture_.machine().replays; }

  void Key(uint16_t key) {
    game().OnKeyDown(key, PhysicalKeyOnUsKeyboard(key));
    game().OnKeyUp(key, PhysicalKeyOnUsKeyboard(key));
  }
  // A game from `score` points with no spare ball: served, launched, steered left a while, lost.
  void PlayAndLose(int32_t score = 0) {
    // Both values are set on every call because they outlast a game: after PlayAndLose(1500), a
    // plain PlayAndLose() must start from 0 again. They have to be in place before NewGame starts
    // the game from them.
    world().shell.hidden.startLives = 0;
    world().shell.hidden.startScore = score;
    game().NewGame();
    ScriptedInput& input = fixture_.machine().input;
    input.keys[kKeySpace] = true;
    input.keys[kKeyLeft] = true;
    // The limit, 320 seconds of game time, keeps a ball that is never lost from hanging the test.
    for (int frame = 0; frame < 20000 && !world().flags.gameOver; ++frame)
      fixture_.Frames(16);
    input.keys[kKeySpace] = false;
    input.keys[kKeyLeft] = false;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(world().flags.gameOver);
  }
  std::string OnlyReplay() {
    // ASSERT cannot be used in a function that returns a value, so an empty shelf is reported here
    // and handled in the next line.
    EXPECT_EQ(Shelf().replays.size(), 1u);
    return Shelf().replays.empty() ? std::string() : Shelf().replays.begin()->second;
  }

  test::GameFixture fixture_;
};

TEST_F(ReplaySessionTest, AGameIsKeptAsItEndsWithWhatItStartedFrom) {
  world().shell.settings.gameSpeed = GameSpeed::kFast;
  world().shell.hidden.bonusCycle = 300;
  PlayAndLose(700);
  std::string error;
  const std::optional<Replay> replay = ReadReplay(OnlyReplay(), kVersion, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->start.speed, GameSpeed::kFast);
  EXPECT_EQ(replay->start.hidden.startScore, 700);
  EXPECT_EQ(replay->start.hidden.bonusCycle, 300);
  EXPECT_EQ(replay->end.score, world().play.counters.score);
  EXPECT_TRUE(replay->end.gameOver);
  EXPECT_GT(replay->frameCount, 10u);
  EXPECT_EQ(Shelf().replays.begin()->first, "replay-000001.txt");
}

TEST_F(ReplaySessionTest, AGameLeftWithEscOrByClosingIsKeptToo) {
  game().NewGame();
  fixture_.Frames(16, 30);
  Key(kKeyEsc);
  EXPECT_EQ(Shelf().replays.size(), 1u);
  game().NewGame();
  fixture_.Frames(16, 30);
  game().Close();
  EXPECT_EQ(Shelf().replays.size(), 2u);
}

TEST_F(ReplaySessionTest, NeitherTheDemoNorATestPlayIsRecorded) {
  world().flags.demoMode = true;
  game().NewGame();
  fixture_.Frames(16, 300);
  // The games above were kept after 30 frames, so after 300 an empty shelf cannot be put down to a
  // game too short to keep.
  Key(kKeyEsc);
  EXPECT_TRUE(Shelf().replays.empty());
}

TEST_F(ReplaySessionTest, TheNameEnteredStaysWithTheReplayAndItsRowPlaysItAgainExactly) {
  PlayAndLose(1500);
  ASSERT_TRUE(world().flags.nameEntry);
  // Taken before the name is typed, so that it holds the state the replay has to reach again.
  const std::string ended = DumpGameState(fixture_.machine());
  // The offered "ANONYM" has six letters; seven presses clear it and try one more on an empty
  // name.
  for (int i = 0; i < 7; ++i)
    Key(kKeyBackspace);
  // Letter codes run on from A, so +4 is E and +21 is V.
  Key(kKeyA + 4);
  Key(kKeyA + 21);
  Key(kKeyA);
  Key(kKeyEnter);
  ASSERT_TRUE(world().flags.highScoresShown);
  // The replay was already on the shelf when the game ended; the name goes into that same one, and
  // no second replay appears.
  EXPECT_NE(OnlyReplay().find("\nname EVA\n"), std::string::npos);
  // These three are copies, taken after the name entry has made its own changes, so any later
  // difference comes from watching.
  const auto settingsFile = fixture_.settingsFile().text;
  const Settings settings = world().shell.settings;
  const auto kept = Shelf().replays;

  // EVA's 1500 points are the fifth row: Up chooses the last row first.
  Key(kKeyUp);
  Key(kKeyEnter);
  ASSERT_TRUE(world().flags.watchingReplay);
  EXPECT_FALSE(world().flags.highScoresShown);
  for (int frame = 0; frame < 20000 && !game().ReplayWatched(); ++frame)
    fixture_.Frames(16);
  EXPECT_EQ(DumpGameState(fixture_.machine()), ended);
  EXPECT_FALSE(world().flags.nameEntry) << "a game watched again asks for no name";

  Key(kKeyEsc);
  EXPECT_FALSE(world().flags.watchingReplay);
  EXPECT_TRUE(world().flags.highScoresShown);
  EXPECT_EQ(fixture_.settingsFile().text, settingsFile);
  EXPECT_EQ(world().shell.settings.highScorePoints, settings.highScorePoints);
  EXPECT_EQ(world().shell.settings.highScoreNames, settings.highScoreNames);
  EXPECT_EQ(world().shell.settings.gameSpeed, settings.gameSpeed);
  EXPECT_EQ(Shelf().replays, kept);
}

// Watched from the menu's table, a game leaves the player where they were: on the table, and
// after Esc on the menu's NEJLEPŠÍ HRÁČI, as after any visit of the table.
TEST_F(ReplaySessionTest, LeavingAReplayReturnsToTheTableAndTheMenuAsTheyWere) {
  PlayAndLose(1500);
  Key(kKeyEnter);  // the name as offered
  Key(kKeyEsc);
  ASSERT_TRUE(world().flags.menuActive);
  Key(kKeyDown);
  Key(kKeyDown);
  // Remembered rather than written as a number, so the test holds wherever the two presses lead.
  const uint8_t highScoresLine = world().shell.state.menuCursor;
  Key(kKeyEnter);
  ASSERT_TRUE(world().flags.highScoresShown);
  Key(kKeyUp);
  Key(kKeyEnter);
  ASSERT_TRUE(world().flags.watchingReplay);
  // The replay is left after 60 frames without waiting for its end.
  fixture_.Frames(16, 60);
  Key(kKeyEsc);
  EXPECT_TRUE(world().flags.highScoresShown);
  // Rows count from 0, so 4 is the fifth row, the one Up chose.
  EXPECT_EQ(world().shell.state.tableRow, 4);
  Key(kKeyEsc);
  EXPECT_FALSE(world().flags.highScoresShown);
  EXPECT_EQ(world().shell.state.menuCursor, highScoresLine);
}

TEST_F(ReplaySessionTest, SpaceHeldRunsTheReplayFourTimesAsFast) {
  PlayAndLose();
  const std::string text = OnlyReplay();
  std::string error;
  const uint32_t frames = ReadReplay(text, kVersion, error)->frameCount;
  game().WatchReplay(text, "game");
  // This frame runs before Space goes down and is not counted in watched.
  fixture_.Frames(16);  // the replay starts on this frame
  game().OnKeyDown(kKeySpace, PhysicalKeyOnUsKeyboard(kKeySpace));
  int watched = 0;
  while (!game().ReplayWatched() && watched < 20000) {
    fixture_.Frames(16);
    ++watched;
  }
  // A replay of 1,000 frames must take 250 to 252 steps; the lower bound catches one that runs too
  // fast.
  EXPECT_LE(watched, static_cast<int>(frames / 4 + 2));
  EXPECT_GE(watched, static_cast<int>(frames / 4));
}

TEST_F(ReplaySessionTest, AReplayThatCannotBePlayedIsRefusedAndTheTableSaysSo) {
  PlayAndLose(1500);
  Key(kKeyEnter);  // the name entry's "ANONYM"
  // A reference, so the flipped bit lands in the replay on the shelf. It is flipped after the name
  // entry, which writes to that replay too.
  std::string& text = Shelf().replays.begin()->second;
  text[text.size() / 2] ^= 1;
  Key(kKeyUp);
  Key(kKeyEnter);
  EXPECT_FALSE(world().flags.watchingReplay);
  EXPECT_TRUE(world().flags.highScoresShown);
  EXPECT_TRUE(world().shell.state.replayRefused);
  // The notice can be looked for only once a frame has been drawn with it.
  fixture_.Frames(16);
  bool noticeShown = false;
  for (const DrawnText& drawn : game().display.LastCanvas().Drawn())
    noticeShown = noticeShown || drawn.text == "REPLAY NENÍ K DISPOZICI";
  EXPECT_TRUE(noticeShown);
}

TEST_F(ReplaySessionTest, TheLastTenGamesStayAndTheTablesGamesStayBeyondThem) {
  PlayAndLose(1500);
  Key(kKeyEnter);  // into the table as "ANONYM"
  for (int game = 0; game < 11; ++game) {
    Key(kKeyEsc);
    PlayAndLose();
  }
  // Twelve games were played. The first belongs to the table, which leaves eleven others, numbers
  // 2 to 12; ten of them stay and number 2 goes.
  EXPECT_EQ(Shelf().replays.size(), kKeptOtherReplays + 1);
  EXPECT_TRUE(Shelf().replays.count("replay-000001.txt")) << "the table's game";
  EXPECT_FALSE(Shelf().replays.count("replay-000002.txt")) << "the oldest of the others";
  EXPECT_TRUE(Shelf().replays.count("replay-000012.txt"));
}

// The simulator keeps a game's replay in a folder; another run watches that file to its end, and
// play's part of the dump is the line the game ended with.
TEST(SimulatorReplays, AReplayFileEndsWhereItsGameEnded) {
  // Shared by both runs: the second script reads the replay file that the first one wrote here.
  const test::TempDir folder;
  const std::string played =
      "replays kept\narg -nofullscreen\nstart\nup SPACE\nframe 16 2\ndown ENTER\nframe 16 2\n"
      "hold SPACE\nhold RIGHT\nframe 16 40\nrelease RIGHT\nrun 16 Lives=-1 100000\ndump game\n"
      "dump\n";
  const std::string watched =
      "arg -nofullscreen\nstart\nreplay kept/replay-000001.txt\ndump game\n";
  // The first pass fills ended and the second fills dumps, told apart by ended being empty, so the
  // playing script has to come first and print something.
  std::string ended, dumps;
  for (const std::string& script : {played, watched}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    // New for each run, so the replay file is all that passes from the played game to the watched
    // one.
    MemorySettingsStorage storage;
    ASSERT_EQ(RunSimScript(in, out, err, storage, folder.path()), kScriptDone) << err.str();
    EXPECT_EQ(err.str().find("out of step"), std::string::npos) << err.str();
    (ended.empty() ? ended : dumps) = out.str();
  }
  // The played script prints the game's line first and the full dump after it; only that first
  // line can match the watching run.
  const std::string endedGame = ended.substr(0, ended.find('\n') + 1);
  EXPECT_NE(ended.find("\"replays\":[\"replay-000001.txt\"]"), std::string::npos) << ended;
  EXPECT_EQ(dumps, endedGame);
}

}  // namespace
}  // namespace quillox
