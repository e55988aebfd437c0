// SPDX-License-Identifier: GPL-3.0-or-later
// Each level pack's high-score table in the settings file: a section of its own per pack, which a
// copy of the game from before the packs neither reads nor loses; merged with another copy's
// saves pack by pack; and anything a hand made of it reads as a table, never a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/high_score_table.h"
#include "core/settings_file.h"
#include "core/settings_text.h"
#include "frontends/headless/headless_desktop.h"
#include "frontends/headless/memory_settings_storage.h"

namespace quillox {
namespace {

// The pack's name of the tests: the characters a heading must escape, and Czech letters.
const std::string kOddName = "Kostky ]č[ř=Ž\\";

// Settings go from text to tables and back, and two copies' settings are merged, all in memory
// without a running game. Read is the way in for most tests: it parses a file's text and fills new
// Settings from it, while FormatSettingsFile writes a whole new file and UpdateSettingsText
// changes an existing one. Reading from an empty set of values gives the defaults, which several
// tests start from. The merge is tested both directly and through two SettingsFile objects on one
// storage, where the order of loads and saves matters: both must load before either saves.
Settings Read(const std::string& text) {
  Settings s;
  ReadSettingsValues(ParseSettingsSection(text), s);
  return s;
}

// Both arrays have five places, so a table is written out with its empty rows: "" and 0.
PackTable Rows(std::array<std::string, 5> names, std::array<int32_t, 5> points) {
  return {std::move(names), points};
}

TEST(PackTables, ReadFromTheirSections) {
  struct Case {
    const char* what;
    std::string file;
    PackTables tables;
  };
  const std::string full =
      "score1_name=A\nscore2_name=B\nscore3_name=C\nscore4_name=D\nscore5_name=E\n"
      "score1_points=50\nscore2_points=40\nscore3_points=30\nscore4_points=20\nscore5_points=10\n";
  const PackTable abcde = Rows({"A", "B", "C", "D", "E"}, {50, 40, 30, 20, 10});
  // Points decide whether a row exists. 99999999999 does not fit in 32 bits and counts as no
  // number, so its row loses its name, while +7 is read as 7 and keeps a row without a name. A
  // second section of the same pack adds to the first: Z comes from the later one, and the 2
  // points stay from the earlier one, with [Jine] between them ignored.
  const std::vector<Case> cases = {
      {"none", "[Quillox]\nzvuk=1\n", {}},
      {"a whole table", "[Quillox pack Jaro]\n" + full, {{"Jaro", abcde}}},
      {"the heading in any case, after the [Quillox] section",
       "[Quillox]\nzvuk=1\n[QUILLOX PACK Jaro]\n" + full,
       {{"Jaro", abcde}}},
      {"a heading alone: five empty rows", "[Quillox pack Jaro]\n", {{"Jaro", {}}}},
      {"points missing or not a number: the row is empty, its name dropped",
       "[Quillox pack Jaro]\nscore1_name=A\nscore2_name=B\nscore3_name=C\nscore4_name=D\n"
       "score1_points=abc\nscore2_points=\nscore3_points=12x\nscore4_points=99999999999\n"
       "score5_points=+7\n",
       {{"Jaro", Rows({"", "", "", "", ""}, {0, 0, 0, 0, 7})}}},
      {"negative points and rows out of order stay as written",
       "[Quillox pack Jaro]\nscore1_points=-5\nscore2_points=900\nscore1_name=X\n",
       {{"Jaro", Rows({"X", "", "", "", ""}, {-5, 900, 0, 0, 0})}}},
      {"escaped characters, any case of hex digit; a lone backslash stays",
       "[Quillox pack a\\5db\\5C\\20c\\x]\nscore1_points=1\n",
       {{"a]b\\ c\\x", Rows({"", "", "", "", ""}, {1, 0, 0, 0, 0})}}},
      {"no pack's name: empty, not UTF-8, a control character, too long, no closing bracket",
       "[Quillox pack ]\nscore1_points=1\n[Quillox pack \xff]\nscore1_points=1\n"
       "[Quillox pack a\\0Ab]\nscore1_points=1\n[Quillox pack " +
           std::string(65, 'x') + "]\nscore1_points=1\n[Quillox pack Jaro\nscore1_points=1\n",
       {}},
      {"the later of two values, and of two sections, wins",
       "[Quillox pack Jaro]\nscore1_points=1\nscore1_points=2\n[Jine]\nscore1_points=5\n"
       "[Quillox pack Jaro]\nscore1_name=Z\n",
       {{"Jaro", Rows({"Z", "", "", "", ""}, {2, 0, 0, 0, 0})}}},
      {"two packs apart, names case by case",
       "[Quillox pack jaro]\nscore1_points=1\n[Quillox pack Jaro]\nscore1_points=2\n",
       {{"jaro", Rows({"", "", "", "", ""}, {1, 0, 0, 0, 0})},
        {"Jaro", Rows({"", "", "", "", ""}, {2, 0, 0, 0, 0})}}},
  };
  for (const Case& c : cases) {
    // The whole set of tables is compared, so a table that should not have been read fails the
    // case as well.
    EXPECT_EQ(Read(c.file).packTables, c.tables) << c.what;
  }
}

TEST(PackTables, ANameIsCutToSixtyFourLetters) {
  std::string longName;
  for (int i = 0; i < 70; ++i)
    longName += "Ž";
  // The points are needed, because a row without them would drop its name. The table is copied
  // out, since the Settings it comes from are gone at the end of the statement.
  const PackTable table =
      Read("[Quillox pack P]\nscore1_name=" + longName + "\nscore1_points=3\n").packTables["P"];
  // Ž is two bytes in UTF-8, so 64 letters are the first 128 of the 140 bytes.
  EXPECT_EQ(table.names[0], longName.substr(0, 64 * 2));
}

TEST(PackTables, AnOddNameRoundTripsUnderAHeadingWhoseFirstBracketEndsIt) {
  Settings s;
  ReadSettingsValues({}, s);
  s.packTables[kOddName] = Rows({"JANA", "", "", "", ""}, {120, 0, 0, 0, 0});
  // Blanks at the ends of a pack's name are escaped as \20 and the one inside is not; negative
  // points must come back too.
  s.packTables[" a b "] = Rows({"E", "", "", "", ""}, {-1, 0, 0, 0, 0});
  const std::string text = FormatSettingsFile(s);
  // 5D and 5C are the codes of ']' and '\'. The '[' and '=' of the name are written as they are.
  EXPECT_NE(text.find("\n\n[Quillox pack Kostky \\5Dč[ř=Ž\\5C]\nscore1_name=JANA\nscore2_name=\n"
                      "score3_name=\nscore4_name=\nscore5_name=\nscore1_points=120\n"
                      "score2_points=0\nscore3_points=0\nscore4_points=0\nscore5_points=0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n[Quillox pack \\20a b\\20]\n"), std::string::npos) << text;
  EXPECT_EQ(Read(text).packTables, s.packTables);
  // Saved again over itself, the file stays as it is.
  EXPECT_EQ(UpdateSettingsText(text, s), text);
}

// A copy of the game from before the packs reads only "[Quillox]": a file with tables of packs
// must give it every one of the game's values, and the same lines, as one without them.
TEST(PackTables, AnOlderCopySeesTheGamesSectionUnchanged) {
  Settings s;
  ReadSettingsValues({}, s);
  s.playerName = "EVA";
  s.highScoreNames[2] = "N";
  s.highScorePoints[2] = 3100;
  // Taken before the tables are added, to serve as the expected beginning of the longer file.
  const std::string withoutPacks = FormatSettingsFile(s);
  s.packTables[kOddName] = Rows({"JANA", "", "", "", ""}, {120, 0, 0, 0, 0});
  // A pack named like the game's own section, with points high enough to be noticed if they leaked
  // into the built-in table.
  s.packTables["Quillox"] = Rows({"QUILLOX", "", "", "", ""}, {99999, 0, 0, 0, 0});
  s.packTables["]"] = {};
  const std::string withPacks = FormatSettingsFile(s);
  // The packs' sections come after everything else, so the file without them is an exact beginning
  // of the file with them.
  EXPECT_TRUE(withPacks.starts_with(withoutPacks)) << withPacks;
  const SettingsSection older = ParseSettingsSection(withPacks);
  EXPECT_TRUE(older.found);
  EXPECT_EQ(older.values, ParseSettingsSection(withoutPacks).values);
  const Settings read = Read(withPacks);
  EXPECT_EQ(read.highScoreNames, s.highScoreNames);
  EXPECT_EQ(read.highScorePoints, s.highScorePoints);
  EXPECT_EQ(read.playerName, "EVA");
  // Every heading of ours ends at its first ']', as a reader that knows nothing of packs cuts it.
  for (std::size_t at = 0; (at = withPacks.find("\n[", at)) != std::string::npos; ++at) {
    // Each heading found here follows a line break; the first line of the file, [Quillox], is not
    // looked at. The first ']' must be the last character of the line.
    const std::size_t lineEnd = withPacks.find('\n', at + 1);
    EXPECT_EQ(withPacks.find(']', at), lineEnd - 1) << withPacks.substr(at, lineEnd - at);
  }
}

TEST(PackTables, ASaveChangesOnlyThePacksValuesAndKeepsTheRest) {
  // Things a save must not lose: a heading in another case, a comment, the unknown key barva, and
  // a section whose name holds a control character and so is no pack.
  const std::string file =
      "[Quillox]\njmeno=EVA\n"
      "\n[quillox pack Jaro]\n; ručně\nscore1_name=A\nbarva=modra\nscore1_points=50\n"
      "score2_points=40\n"
      "\n[Quillox pack Leto]\nscore1_name=L\nscore1_points=7\n"
      "\n[Quillox pack a\\0Ab]\nscore1_points=1\n";
  Settings s = Read(file);
  // Jaro and Leto; the section with \0A in its name is not read as a table.
  ASSERT_EQ(s.packTables.size(), 2u);
  s.playerName = "EVA";
  // 45 goes between 50 and 40, so N takes the second row and the nameless 40 moves to the third.
  InsertHighScore(s.packTables["Jaro"], 45, "N");
  s.packTables.erase("Leto");  // a save without its table (no merge) keeps its lines
  s.packTables["Nový"] = Rows({"P", "", "", "", ""}, {5, 0, 0, 0, 0});
  Settings defaults;
  ReadSettingsValues({}, defaults);
  // The lines expected to be added to [Quillox], which has just jmeno in the file: a file of
  // defaults, less its heading and less the jmeno line that is already there.
  std::string ours = FormatSettingsFile(defaults);
  ours.replace(ours.find("jmeno=ANONYM"), 12, "jmeno=EVA");
  ours.erase(0, ours.find('\n') + 1);
  ours.erase(ours.find("jmeno=EVA\n"), 10);
  // A value that has a line is changed in place, as score2_points is from 40 to 45. Values without
  // a line are added at the end of their section, names before points, and the section of a new
  // pack goes to the end of the file.
  EXPECT_EQ(UpdateSettingsText(file, s),
            "[Quillox]\njmeno=EVA\n" + ours +
                "\n[quillox pack Jaro]\n; ručně\nscore1_name=A\nbarva=modra\nscore1_points=50\n"
                "score2_points=45\n"
                "score2_name=N\nscore3_name=\nscore4_name=\nscore5_name=\nscore3_points=40\n"
                "score4_points=0\nscore5_points=0\n"
                "\n[Quillox pack Leto]\nscore1_name=L\nscore1_points=7\n"
                "\n[Quillox pack a\\0Ab]\nscore1_points=1\n"
                "\n[Quillox pack Nový]\nscore1_name=P\nscore2_name=\nscore3_name=\nscore4_name=\n"
                "score5_name=\nscore1_points=5\nscore2_points=0\nscore3_points=0\n"
                "score4_points=0\nscore5_points=0\n");
}

TEST(PackTables, ASaveMergesAnotherCopysEntriesPackByPack) {
  HeadlessDesktop desktop;
  MemorySettingsStorage storage(
      "[Quillox]\n[Quillox pack Jaro]\nscore1_name=A\nscore1_points=50\n");
  // Two copies of the game on one storage. Both load before either saves, so the second copy knows
  // nothing of the first one's entries when it saves.
  SettingsFile first(storage, desktop), second(storage, desktop);
  Settings a, b;
  first.Load(a);
  second.Load(b);
  InsertHighScore(a.packTables["Jaro"], 60, "PRVNI");
  InsertHighScore(a.packTables["Leto"], 10, "PRVNI");
  first.Save(a);
  InsertHighScore(b.packTables["Jaro"], 55, "DRUHY");
  InsertHighScore(b.packTables["Leto"], 20, "DRUHY");
  InsertHighScore(b, 4500, "DRUHY");
  // This save has to bring in what the first copy stored. A was loaded by both, so it must appear
  // once, between nothing new: 60 and 55 come above its 50.
  second.Save(b);
  Settings stored;
  // Read back through another SettingsFile, so the result comes from the storage and not from what
  // either copy remembers.
  SettingsFile(storage, desktop).Load(stored);
  EXPECT_EQ(stored.packTables,
            (PackTables{{"Jaro", Rows({"PRVNI", "DRUHY", "A", "", ""}, {60, 55, 50, 0, 0})},
                        {"Leto", Rows({"DRUHY", "PRVNI", "", "", ""}, {20, 10, 0, 0, 0})}}));
  // The built-in table is merged by the same save: 4500 comes second, below the 5000 it starts
  // with.
  EXPECT_EQ(stored.highScoreNames[1], "DRUHY");
  EXPECT_EQ(b.packTables, stored.packTables) << "the second copy shows the merged tables";
}

TEST(MergeHighScores, MergesEachPacksTableOnItsOwn) {
  struct Case {
    const char* what;
    // The base is what both sides started from: an entry of it that is found on both sides is one
    // entry, not two.
    PackTables ours, base, stored, merged;
  };
  const PackTable a = Rows({"A", "", "", "", ""}, {50, 0, 0, 0, 0});
  const PackTable aWithN = Rows({"A", "N", "", "", ""}, {50, 40, 0, 0, 0});
  const PackTable aWithO = Rows({"O", "A", "", "", ""}, {70, 50, 0, 0, 0});
  const PackTable both = Rows({"O", "A", "N", "", ""}, {70, 50, 40, 0, 0});
  // A hand-edited table out of order, which nothing new leaves as it is.
  const PackTable edited = Rows({"X", "Y", "", "", ""}, {10, 90, 0, 0, 0});
  // Four rows above zero and one below: if stored empty rows counted as entries of 0 points, they
  // would push out E with its -1.
  const PackTable negative = Rows({"A", "B", "C", "D", "E"}, {5, 4, 3, 2, -1});
  // Where the pack is new to both, the base has no table to show that the two A rows with 50
  // points are the same entry, so both are kept: 50, 50, 40.
  const std::vector<Case> cases = {
      {"nothing anywhere", {}, {}, {}, {}},
      {"only we added", {{"P", aWithN}}, {{"P", a}}, {{"P", a}}, {{"P", aWithN}}},
      {"both added to the same pack", {{"P", aWithN}}, {{"P", a}}, {{"P", aWithO}}, {{"P", both}}},
      {"each to a pack of its own",
       {{"P", aWithN}},
       {},
       {{"Q", aWithO}},
       {{"P", aWithN}, {"Q", aWithO}}},
      {"a pack new to both",
       {{"P", aWithN}},
       {},
       {{"P", a}},
       {{"P", Rows({"A", "A", "N", "", ""}, {50, 50, 40, 0, 0})}}},
      {"a table out of order stays",
       {{"P", edited}},
       {{"P", edited}},
       {{"P", edited}},
       {{"P", edited}}},
      {"empty rows stored hold no entry, not even above a negative row",
       {{"P", negative}},
       {{"P", negative}},
       {{"P", {}}},
       {{"P", negative}}},
      {"a pack only stored with empty rows adds a table of empty rows",
       {},
       {},
       {{"P", {}}},
       {{"P", {}}}},
  };
  for (const Case& c : cases) {
    Settings ours, base, stored;
    ours.packTables = c.ours;
    base.packTables = c.base;
    stored.packTables = c.stored;
    // The result is written into ours; the other two are just read.
    MergeHighScores(ours, base, stored);
    EXPECT_EQ(ours.packTables, c.merged) << c.what;
  }
}

TEST(PackTables, AHandBrokenFileNeverStopsTheGame) {
  // Headings and lines cut anywhere: whatever is read is a table of five rows.
  const std::string file = std::string("[Quillox pack \\5]\n[Quillox pack \\]") +
                           "\n[Quillox pack x\\5D\\5]\nscore5_points=-2147483648\n[Quillox pack" +
                           std::string(1, '\0') + "]\nscore1_points=1\r[Quillox pack \r\n=\n[";
  // The cuts run from the empty text to the whole file. Whatever tables a cut leaves must come
  // back the same after being written and read again.
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    const Settings s = Read(file.substr(0, cut));
    const std::string again = FormatSettingsFile(s);
    EXPECT_EQ(Read(again).packTables, s.packTables) << cut;
  }
  EXPECT_EQ(Read(file).packTables,
            (PackTables{{"\\5", {}},
                        {"\\", {}},
                        {"x]\\5", Rows({"", "", "", "", ""}, {0, 0, 0, 0, -2147483647 - 1})}}));
}

}  // namespace
}  // namespace quillox
