// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay_keeping.h"

#include <gtest/gtest.h>

#include "core/replay.h"

namespace quillox {
namespace {

// Checks the bookkeeping around kept replays: the next file name, the label read from a replay's
// text, the rows of the high score tables and the choice of which replays to delete. It all works
// on plain values, with no game and no files. ReplayText makes a replay with just a pack, a player
// and a score, and Named makes the file name that goes with a number.
std::string ReplayText(const std::string& pack, const std::string& name, int32_t score) {
  Replay replay;
  replay.start.version = "1.0";
  replay.start.packName = pack;
  replay.end.score = score;
  replay.playerName = name;
  return FormatReplay(replay);
}

// The number may have six digits at most, as the count of zeros is an unsigned difference.
std::string Named(int number) {
  std::string digits = std::to_string(number);
  return "replay-" + std::string(6 - digits.size(), '0') + digits + ".txt";
}

TEST(ReplayKeeping, NamesFollowTheHighestNumberKept) {
  EXPECT_EQ(NextReplayName({}), "replay-000001.txt");
  // The highest number counts, not the first gap, and other files are ignored.
  EXPECT_EQ(NextReplayName({"replay-000003.txt", "notes.txt", "replay-000010.txt"}),
            "replay-000011.txt");
  EXPECT_EQ(NextReplayName({"replay-999999.txt"}), "replay-1000000.txt");
}

TEST(ReplayKeeping, TheLabelIsThePackThePlayerAndTheScore) {
  EXPECT_EQ(LabelOf(ReplayText("Zahrady", "EVA", 1500)), (ReplayLabel{"Zahrady", "EVA", 1500}));
  EXPECT_EQ(LabelOf(ReplayText("", "", 0)), (ReplayLabel{"", "", 0}));
  EXPECT_FALSE(LabelOf("# Quillox levels\n"));
  std::string cut = ReplayText("", "EVA", 1500);
  // Without its end line the text has no label. Were that line not found, resize would throw
  // instead of leaving the text whole.
  cut.resize(cut.find("\nend "));
  EXPECT_FALSE(LabelOf(cut));
}

TEST(ReplayKeeping, TenOthersStayBesideEveryRowsNewestGame) {
  std::vector<KeptReplay> kept;
  for (int n = 1; n <= 14; ++n)
    kept.push_back({Named(n), ReplayLabel{"", "", 100}});
  kept[0].label = ReplayLabel{"", "EVA", 1500};         // the table's
  kept[1].label = ReplayLabel{"Zahrady", "EVA", 1500};  // another pack's table, not this row's
  kept[2].label = std::nullopt;                         // unreadable: one of the others
  kept[3].label = ReplayLabel{"", "EVA", 1500};         // the same row, newer: it stays instead
  const std::vector<TableRow> rows = {{"", "EVA", 1500}, {"", "", 0}};
  // Number 4 belongs to EVA's row, which leaves thirteen others; ten stay and the three oldest go,
  // listed from the newest down.
  EXPECT_EQ(ReplaysToRemove(kept, rows), (std::vector<std::string>{Named(3), Named(2), Named(1)}));
  EXPECT_EQ(ReplayOfRow(kept, rows[0]), Named(4));
  EXPECT_FALSE(ReplayOfRow(kept, rows[1])) << "an empty row has no game";
}

TEST(ReplayKeeping, EveryTablesRowsCount) {
  Settings settings;
  settings.highScoreNames = {"A", "B", "C", "D", "E"};
  settings.highScorePoints = {5, 4, 3, 2, 1};
  settings.packTables["Zahrady"].names[0] = "EVA";
  settings.packTables["Zahrady"].points[0] = 70;
  const std::vector<TableRow> rows = AllTableRows(settings);
  // Five rows of the main table come first, then the pack's five, empty ones included, so index 5
  // is the pack's first row.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].name, "A");
  EXPECT_EQ(rows[5].packName, "Zahrady");
  EXPECT_EQ(rows[5].points, 70);
}

}  // namespace
}  // namespace quillox
