// SPDX-License-Identifier: GPL-3.0-or-later
// The list of packs made at start-up: the built-in set first, bad files kept with where and why,
// a second pack of a listed name refused, a pack named on the command line chosen; and the levels
// a new game plays.
#include "app/pack_list.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

// ListPacks is fed shelf files built in memory and judged by the list it returns and by the
// problem lines it puts into the caller's vector. The built-in set takes index 0 there, so the
// first file given lands at index 1. Text wraps a file's text with its path and origin, and Pack
// writes a whole pack around a body of levels. The last test hands such a list to LevelsToPlay,
// which picks the levels by the list's chosen index and the demo flag.
ShelfFile Text(const std::string& path, PackOrigin origin, const std::string& text) {
  return {path, origin, {StoredText::Kind::kText, text, {}}};
}

std::string Pack(const std::string& name, const std::string& body = " 1\nkonec_levelu\n") {
  return "# Quillox levels\n# name: " + name + "\n" + body + "konec_hry\n";
}

TEST(PackList, KeepsEveryFileWithWhereAndWhyABadOneCannotBePlayed) {
  std::vector<std::string> lines;
  const PackChoice packs = ListPacks(
      {
          Text("s/one.txt", PackOrigin::kShipped,
               Pack("One", " 1\nkonec_levelu\n 2\nkonec_levelu\n")),
          Text("p/bad.txt", PackOrigin::kPlayer, Pack("Bad", " 1\n 1?\nkonec_levelu\n")),
          Text("p/again.txt", PackOrigin::kPlayer, Pack("One")),
          Text("p/header.txt", PackOrigin::kPlayer, "# Quillox levels\n"),
          {"p/big.txt", PackOrigin::kPlayer, {StoredText::Kind::kUnreadable, {}, "over 1 MiB"}},
          Text("p/builtin.txt", PackOrigin::kPlayer, Pack("PŮVODNÍ ÚROVNĚ")),
      },
      lines);
  // The built-in set and the six files: a file that cannot be played still takes an entry.
  ASSERT_EQ(packs.packs.size(), 7u);
  EXPECT_EQ(packs.packs[0].origin, PackOrigin::kBuiltIn);
  EXPECT_EQ(packs.packs[0].levelCount, 50u);
  EXPECT_EQ(packs.chosen, 0u);
  EXPECT_FALSE(packs.BuiltInOnly());

  EXPECT_TRUE(packs.packs[1].Playable());
  EXPECT_EQ(packs.packs[1].info.name, "One");
  EXPECT_EQ(packs.packs[1].levelCount, 2u);
  EXPECT_EQ(packs.packs[1].pack.levels.size(), 2u);
  // In the order of the files. again.txt would be a good pack by itself and fails by its name
  // alone.
  const std::vector<std::string> problems = {
      "p/bad.txt:4:3: '?' is not a brick (1-9) or an empty cell",
      "p/again.txt: a pack named 'One' is listed already (s/one.txt)",
      "p/header.txt:1: the header has no '# name: ...' line",
      "p/big.txt: over 1 MiB",
      "p/builtin.txt: a pack named 'PŮVODNÍ ÚROVNĚ' is listed already (the built-in set)",
  };
  EXPECT_EQ(lines, problems);
  // Entries 0 and 1 are playable, so problem 0 belongs to entry 2.
  for (std::size_t i = 2; i < packs.packs.size(); ++i) {
    EXPECT_EQ(packs.packs[i].problem, problems[i - 2]);
  }
}

TEST(PackList, APackNamedOnTheCommandLineIsChosenOrLeftOutWhenItCannotBePlayed) {
  std::vector<std::string> lines;
  const PackChoice good = ListPacks({Text("cli.txt", PackOrigin::kCommandLine, Pack("Mine")),
                                     Text("s/a.txt", PackOrigin::kShipped, Pack("A"))},
                                    lines);
  EXPECT_EQ(good.chosen, 1u);
  EXPECT_TRUE(good.CommandLinePackChosen());
  EXPECT_TRUE(lines.empty());

  const PackChoice bad =
      ListPacks({Text("cli.txt", PackOrigin::kCommandLine, "nonsense\n")}, lines);
  EXPECT_EQ(bad.chosen, 0u) << "the built-in set instead";
  EXPECT_TRUE(bad.BuiltInOnly()) << "NOVÁ HRA plays the built-in set without asking";
  EXPECT_EQ(lines,
            std::vector<std::string>{"cli.txt:1:1: the first line must read '# Quillox levels'"});
}

TEST(PackList, ANewGamePlaysTheChosenPackAndTheDemoTheBuiltInSet) {
  std::vector<std::string> lines;
  PackChoice packs = ListPacks(
      {Text("p/a.txt", PackOrigin::kPlayer, Pack("A", ">7\nkonec_levelu\n 8\nkonec_levelu\n"))},
      lines);
  // Being listed is not enough: with nothing chosen yet, the player's pack stays out of the game.
  EXPECT_EQ(LevelsToPlay(packs, false).LevelCount(), 50u);
  packs.chosen = 1;
  const LevelText chosen = LevelsToPlay(packs, false);
  EXPECT_EQ(chosen.LevelCount(), 2u);
  EXPECT_EQ(chosen.Line(0), ">7");
  EXPECT_TRUE(chosen.RowMarksSlide());
  // The demo flag outweighs the choice, which is still 1 here.
  const LevelText demo = LevelsToPlay(packs, true);
  EXPECT_EQ(demo.LevelCount(), 50u);
  EXPECT_FALSE(demo.RowMarksSlide());
}

}  // namespace
}  // namespace quillox
