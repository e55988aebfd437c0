// SPDX-License-Identifier: GPL-3.0-or-later
// Games recorded on the simulated machine (tools/replays) are watched again on every run and must
// end exactly as they ended when they were played: play's flags, the counters, the random
// generator and every sprite. A change that moves any of it shows here as a game out of step;
// a change meant to move it plays them anew (scripts/record-test-games).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "frontends/headless/state_dump.h"
#include "tests/support/files.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(QUILLOX_SOURCE_DIR) / "tests/replays";

using test::ReadFile;

// What watching saw on the way, beside where it ended.
struct Seen {
  std::set<BonusKind> bonuses;
  std::set<uint16_t> levels;
  bool slidingBricks = false;
};

struct RecordedGame {
  const char* name;
  ControlDevice control;
  std::function<void(const Seen&, const World&)> check;
};

void WatchToTheEnd(test::GameFixture& fixture, const std::string& name, Seen& seen) {
  fixture.SkipLogo();
  Game& game = fixture.game();
  game.WatchReplay(ReadFile(kFolder / (name + ".replay")), name);
  for (int frame = 0; frame < 1'000'000 && !game.ReplayWatched(); ++frame) {
    fixture.Frames(16);
    const World& world = fixture.world();
    ASSERT_TRUE(world.flags.watchingReplay) << name << " was refused or left";
    seen.bonuses.insert(world.play.counters.bonus.kind);
    seen.levels.insert(world.play.counters.levelNumber);
    seen.slidingBricks = seen.slidingBricks || world.flags.movingBricks;
  }
}

void PrintTo(const RecordedGame& game, std::ostream* out) {
  *out << game.name;
}

class RecordedGames : public testing::TestWithParam<RecordedGame> {};

TEST_P(RecordedGames, EndAsTheyEndedWhenPlayed) {
  const RecordedGame& recorded = GetParam();
  test::GameFixture fixture;
  Seen seen;
  WatchToTheEnd(fixture, recorded.name, seen);
  ASSERT_TRUE(fixture.game().ReplayWatched());
  std::string expected = ReadFile(kFolder / (std::string(recorded.name) + ".dump"));
  if (!expected.empty() && expected.back() == '\n') expected.pop_back();
  EXPECT_EQ(DumpGameState(fixture.machine()), expected);
  EXPECT_EQ(fixture.world().watched->control, recorded.control);
  recorded.check(seen, fixture.world());
}

INSTANTIATE_TEST_SUITE_P(
    Replays, RecordedGames,
    testing::Values(
        RecordedGame{"keyboard", ControlDevice::kKeyboard,
                     [](const Seen&, const World& w) { EXPECT_TRUE(w.flags.gameOver); }},
        RecordedGame{"mouse", ControlDevice::kMouse,
                     [](const Seen& s, const World&) { EXPECT_GT(s.levels.size(), 1u); }},
        RecordedGame{"pad", ControlDevice::kKeyboard,
                     [](const Seen& s, const World&) { EXPECT_GT(s.levels.size(), 1u); }},
        RecordedGame{"level30", ControlDevice::kKeyboard,
                     [](const Seen& s, const World&) {
                       EXPECT_TRUE(s.levels.count(30));
                       EXPECT_TRUE(s.slidingBricks);
                     }},
        RecordedGame{"bonuses", ControlDevice::kKeyboard,
                     [](const Seen& s, const World&) {
                       EXPECT_TRUE(s.bonuses.count(BonusKind::kWidePaddle));
                       EXPECT_TRUE(s.bonuses.count(BonusKind::kDoubleScore));
                       EXPECT_TRUE(s.bonuses.count(BonusKind::kSuperBall));
                     }},
        RecordedGame{"completion", ControlDevice::kKeyboard,
                     [](const Seen& s, const World& w) {
                       EXPECT_TRUE(s.levels.count(50));
                       EXPECT_TRUE(w.flags.gameCompleted);
                       EXPECT_EQ(w.watched->hidden.startLevel, 50);
                     }}),
    [](const testing::TestParamInfo<RecordedGame>& info) { return std::string(info.param.name); });

// The pad's game was played with the pad's own keys: they are what the replay holds.
TEST(RecordedGames, ThePadGameHoldsThePadsKeys) {
  const std::string text = ReadFile(kFolder / "pad.replay");
  EXPECT_NE(text.find(" k+" + std::to_string(kKeyPadLeft)), std::string::npos);
  EXPECT_NE(text.find(" k+" + std::to_string(kKeyPadA)), std::string::npos);
}

}  // namespace
}  // namespace quillox
