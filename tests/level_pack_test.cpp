// SPDX-License-Identifier: GPL-3.0-or-later
// Reading level packs: good packs give their header and rows, and each rule broken once is named
// with its line and column.
#include "media/level_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "media/level_pack_writer.h"

namespace quillox {
namespace {

// Runs pack texts through ReadLevelPack and checks both outcomes: a pack with its header values
// and rows, or no pack and a PackProblem holding line, column and reason. kHeader and kOneLevel
// together make a small good pack, and many of the broken cases splice a fault into or between
// them. RowsOf strips a pack down to its rows so that whole packs compare with ==. The later tests
// carry packs further, into the loader's LevelText and through FormatLevelPack and back, and
// finally read the pack files kept in the source tree.
const std::string kHeader = "# Quillox levels\n# name: Stones\n";
const std::string kOneLevel = " 1\nkonec_levelu\nkonec_hry\n";

// Takes views so that literals, constants and temporaries mix in one list. The views own nothing,
// but temporaries such as a std::string of 61 letters live until the full expression ends, after
// the copy is made.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts)
    text += part;
  return text;
}

std::vector<std::vector<std::string>> RowsOf(const LevelPack& pack) {
  std::vector<std::vector<std::string>> rows;
  for (const PackLevel& level : pack.levels)
    rows.push_back(level.rows);
  return rows;
}

TEST(LevelPack, ReadsTheHeaderAndEveryLevelsRows) {
  // The comment without a key and the unknown key must both be passed over without a problem, and
  // the empty line after konec_hry is allowed.
  const std::string text =
      "# Quillox levels\n"
      "# name:   Sliding Stones  \n"
      "# a comment without a key\n"
      "# author: Jana Nováková\n"
      "# made-with: a key newer packs may carry\n"
      "# description: Two small levels: to show the format.\n"
      " 11111111111111\n"
      " 2 0 - 2   \n"
      "\n"
      ">   3\n"
      ">\n"
      "konec_levelu\n"
      "\n"
      "  45  54  45\n"
      "konec_levelu\n"
      "konec_hry\n"
      "\n";
  PackProblem problem;
  const auto pack = ReadLevelPack(text, problem);
  ASSERT_TRUE(pack) << problem.line << ":" << problem.column << ": " << problem.why;
  EXPECT_EQ(pack->info.name, "Sliding Stones");
  EXPECT_EQ(pack->info.author, "Jana Nováková");
  EXPECT_EQ(pack->info.description, "Two small levels: to show the format.");
  // Rows come back in one form: '0' and '-' turn into blanks and blanks at the end go, so " 2 0 -
  // 2   " becomes " 2     2". Empty rows stay, since they push the rows below them down, and a
  // lone '>' keeps its mark.
  const std::vector<std::vector<std::string>> expected = {
      {" 11111111111111", " 2     2", "", ">   3", ">"},
      {"", "  45  54  45"},
  };
  EXPECT_EQ(RowsOf(*pack), expected);
}

TEST(LevelPack, ReadsCrLfLinesAsLfLines) {
  const std::string lf = kHeader + "# author: Petr\n>  7\n\n 9\nkonec_levelu\nkonec_hry\n";
  std::string crlf;
  for (char c : lf)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  PackProblem problem;
  const auto fromLf = ReadLevelPack(lf, problem);
  const auto fromCrLf = ReadLevelPack(crlf, problem);
  ASSERT_TRUE(fromLf && fromCrLf) << problem.why;
  // The author ends its line, so a carriage return that was not taken off would show up in the
  // value.
  EXPECT_EQ(fromCrLf->info.author, "Petr");
  EXPECT_EQ(RowsOf(*fromCrLf), RowsOf(*fromLf));
  EXPECT_EQ(RowsOf(*fromCrLf), (std::vector<std::vector<std::string>>{{">  7", "", " 9"}}));
}

TEST(LevelPack, EachBrokenRuleIsNamedWithItsLineAndColumn) {
  struct Case {
    std::string text;
    std::size_t line;
    std::size_t column;
    std::string why;
  };
  const std::string tenRows = " 1\n\n\n\n\n\n\n\n\n\nkonec_levelu\nkonec_hry\n";
  const std::string longName(25, 'N');
  for (const Case& c : {
           Case{"", 0, 0, "the file is empty"},
           Case{"# Quillox level\n# name: X\n" + kOneLevel, 1, 1,
                "the first line must read '# Quillox levels'"},
           Case{Joined({"\xEF\xBB\xBF", kHeader, kOneLevel}), 1, 1,
                "the first line must read '# Quillox levels'"},
           Case{"# Quillox levels\n# author: Jana\n" + kOneLevel, 2, 0,
                "the header has no '# name: ...' line"},
           Case{"# Quillox levels\n# name:   \n" + kOneLevel, 2, 8, "the name is empty"},
           Case{Joined({kHeader, "# name: Again\n", kOneLevel}), 3, 1,
                "the header gives the name twice"},
           Case{Joined({"# Quillox levels\n# name: ", longName, "\n", kOneLevel}), 2, 33,
                "the name is longer than 24 letters"},
           Case{Joined({kHeader, "# author: Příliš dlouhé jméno autora\n", kOneLevel}), 3, 35,
                "the author is longer than 24 letters"},
           Case{Joined({kHeader, "# description: ", std::string(61, 'd'), "\n", kOneLevel}), 3, 76,
                "the description is longer than 60 letters"},
           Case{Joined({kHeader, "# author: Ja\tna\n", kOneLevel}), 3, 13,
                "U+0009 may not stand in the author"},
           Case{"# Quillox levels\n# name: Ž\xC5\n" + kOneLevel, 2, 10,
                "a byte that is not UTF-8 may not stand in the name"},
           Case{kHeader + "x1\nkonec_levelu\nkonec_hry\n", 3, 1,
                "'x' is not a row's mark (a blank, or '>' for a sliding row)"},
           Case{kHeader + " 1\n# 2\nkonec_levelu\nkonec_hry\n", 4, 1,
                "'#' is not a row's mark (a blank, or '>' for a sliding row)"},
           Case{kHeader + " 1\n 12x\nkonec_levelu\nkonec_hry\n", 4, 4,
                "'x' is not a brick (1-9) or an empty cell"},
           Case{kHeader + " 1\n ž1\nkonec_levelu\nkonec_hry\n", 4, 2,
                "'ž' is not a brick (1-9) or an empty cell"},
           Case{kHeader + " 1\r\r\nkonec_levelu\nkonec_hry\n", 3, 3,
                "U+000D is not a brick (1-9) or an empty cell"},
           Case{kHeader + " 111111111111111\nkonec_levelu\nkonec_hry\n", 3, 16,
                "a row has at most 14 cells after its mark"},
           Case{kHeader + tenRows, 12, 0, "a level has at most 9 rows (it began on line 3)"},
           Case{kHeader + " 1\nkonec_levelu\n\n>\n -0\nkonec_levelu\nkonec_hry\n", 8, 0,
                "the level above has no brick"},
           Case{kHeader + " 1\nkonec_hry\n", 4, 1,
                "the level above is not closed by 'konec_levelu'"},
           Case{kHeader + "konec_hry\n", 3, 0, "the pack has no level"},
           Case{kHeader + " 1\nkonec_levelu\n", 4, 0, "the file ends before 'konec_hry'"},
           Case{kHeader + " 1\nkonec_levelu\nkonec_hry\n\n 2\n", 7, 1,
                "nothing may follow 'konec_hry'"},
       }) {
    SCOPED_TRACE(c.text);
    PackProblem problem;
    EXPECT_FALSE(ReadLevelPack(c.text, problem));
    EXPECT_EQ(problem.line, c.line);
    EXPECT_EQ(problem.column, c.column);
    EXPECT_EQ(problem.why, c.why);
  }
}

std::string Levels(std::size_t count) {
  std::string text = kHeader;
  for (std::size_t i = 0; i < count; ++i)
    text += " 1\nkonec_levelu\n";
  return text + "konec_hry\n";
}

TEST(LevelPack, HoldsAThousandLevelsAndRefusesMore) {
  PackProblem problem;
  const auto thousand = ReadLevelPack(Levels(kMaxPackLevels), problem);
  ASSERT_TRUE(thousand) << problem.why;
  EXPECT_EQ(thousand->levels.size(), kMaxPackLevels);

  EXPECT_FALSE(ReadLevelPack(Levels(kMaxPackLevels + 1), problem));
  EXPECT_EQ(problem.line, 3 + 2 * kMaxPackLevels);
  EXPECT_EQ(problem.column, 0u);
  EXPECT_EQ(problem.why, "a pack holds at most 1000 levels");
}

TEST(LevelPack, AFileOverOneMebibyteIsRefusedWhateverItHolds) {
  // A good pack padded with empty lines after its end, one byte over the limit.
  std::string text = kHeader + kOneLevel;
  // Fills up to exactly kMaxPackBytes, so that the single byte added later is all that separates
  // the accepted text from the refused one.
  text += std::string(kMaxPackBytes - text.size(), '\n');
  PackProblem problem;
  EXPECT_TRUE(ReadLevelPack(text, problem)) << "exactly at the limit";
  text += '\n';
  EXPECT_FALSE(ReadLevelPack(text, problem));
  EXPECT_EQ(problem.line, 0u);
  EXPECT_EQ(problem.why, "the file is over 1 MiB");
}

TEST(LevelPack, ItsLevelTextReadsAsThePackWithItsRowMarks) {
  PackProblem problem;
  const auto pack =
      ReadLevelPack(kHeader + ">12\n\n 3\nkonec_levelu\n 4 -5\nkonec_levelu\nkonec_hry\n", problem);
  ASSERT_TRUE(pack) << problem.why;
  // The rows pass into the text as the reader left them, so '-' is already a blank here, and the
  // separators and end marker are put back for the loader to find.
  const LevelText text = LevelTextOf(*pack);
  EXPECT_TRUE(text.RowMarksSlide());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text.LineCount(); ++i)
    lines.emplace_back(text.Line(i));
  EXPECT_EQ(lines, (std::vector<std::string>{">12", "", " 3", "konec_levelu", " 4  5",
                                             "konec_levelu", "konec_hry"}));
  EXPECT_FALSE(LevelText(" 1\nkonec_levelu\nkonec_hry\n").RowMarksSlide());
}

}  // namespace
}  // namespace quillox

namespace quillox {
namespace {

// What the editor writes, the reader gives back: header, markers, empty rows inside a level.
TEST(LevelPack, ReadsBackWhatTheEditorWrites) {
  LevelPack pack;
  pack.info = {"Kostky ]=č", "Jana", "Two levels."};
  // These rows already have the form the reader returns. Blanks at a row's end or empty rows at a
  // level's end would be cut by the writer, and the comparison would fail; the leading empty rows
  // must survive.
  pack.levels = {PackLevel{{" 1 2", "", ">    9"}}, PackLevel{{"", "", " 12345678912345"}}};
  PackProblem problem;
  const std::optional<LevelPack> read = ReadLevelPack(FormatLevelPack(pack), problem);
  ASSERT_TRUE(read) << problem.line << ":" << problem.column << ": " << problem.why;
  EXPECT_EQ(read->info.name, pack.info.name);
  EXPECT_EQ(read->info.author, pack.info.author);
  EXPECT_EQ(read->info.description, pack.info.description);
  EXPECT_EQ(RowsOf(*read), RowsOf(pack));
}

// Every pack the game ships is one the reader takes.
TEST(LevelPack, EveryShippedPackReads) {
  namespace fs = std::filesystem;
  int packs = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QUILLOX_SOURCE_DIR) / "assets/packs")) {
    std::ifstream file(entry.path(), std::ios::binary);
    // Read as raw bytes up to the end of the stream, which the empty braces stand for.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    PackProblem problem;
    EXPECT_TRUE(ReadLevelPack(text, problem))
        << entry.path() << ":" << problem.line << ":" << problem.column << ": " << problem.why;
    ++packs;
  }
  // An empty folder would let the loop pass without having read a single pack.
  EXPECT_GT(packs, 0);
}

}  // namespace
}  // namespace quillox
