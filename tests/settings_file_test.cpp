// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/high_score_table.h"
#include "core/settings_text.h"
#include "frontends/common/file_settings_storage.h"
#include "frontends/headless/headless_desktop.h"
#include "frontends/headless/memory_settings_storage.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

using test::ReadFile;
using test::WriteFile;

// Keeps the warnings for the test to read.
class WarnedDesktop : public HeadlessDesktop {
 public:
  // Overrides the headless desktop's handling so that a test can count the warnings and look
  // inside their text. The list only grows, so a test that checks its size clears it first.
  void Warn(const std::string& text) override { warnings.push_back(text); }
  std::vector<std::string> warnings;
};

// One desktop serves the whole file, so warnings from earlier tests are still in it when a later
// test starts.
WarnedDesktop desktop;

// Parses the text through memory storage, without touching the disk. The result starts as a fresh
// Settings, so a value that the text leaves out shows what Load falls back to.
Settings Loaded(const std::string& fileText) {
  MemorySettingsStorage storage(fileText);
  Settings s;
  SettingsFile(storage, desktop).Load(s);
  return s;
}

// Saves through a new SettingsFile that has loaded nothing. The settings are taken by value
// because SettingsFile::Save may change its argument: it puts the merged high-score table there.
// The caller's copy therefore stays as it was.
void Save(SettingsStorage& storage, Settings settings) {
  SettingsFile(storage, desktop).Save(settings);
}

TEST(SettingsFile, AMissingFileGivesTheDefaults) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path() / "Voxmarra");
  Settings s;
  SettingsFile(storage, desktop).Load(s);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Voxmarra")) << "made at start-up";
  EXPECT_FALSE(std::filesystem::exists(storage.FilePath())) << "nothing written until a save";
  EXPECT_EQ(s.highScoreNames,
            (std::array<std::string, 5>{"KVAK", "BRUM", "HOPSA", "CVRNK", "ZUMBO"}));
  EXPECT_EQ(s.highScorePoints, (std::array<int32_t, 5>{5000, 4000, 3000, 2000, 1000}));
  EXPECT_EQ(s.playerName, "ANONYM");
  EXPECT_EQ(s.controlDevice, ControlDevice::kKeyboard);
  EXPECT_EQ(s.gameSpeed, GameSpeed::kNormal);
  EXPECT_TRUE(s.soundOn);
}

TEST(SettingsFile, ReadsEveryValueAndFallsBackOnBadOnes) {
  // One text mixes the cases. The section is found although it is in capitals, line ends vary from
  // line to line, and the rychlost=2 under [other] must not count: it would show below as kFast.
  const Settings s = Loaded(
      "[other]\nrychlost=2\n"
      "[QUILLOX]\r\n"
      "ovladani=257\r\n"
      "rychlost=rychle\n"
      "zvuk=7\n"
      "jmeno=\n"
      "score1_name=JIŘÍ ŽÁKOVSKÝ NOVÁK\n"
      "SCORE2_NAME= S MEZEROU \n"
      "score1_points=99999999999\n"
      "score2_points=-40\n"
      "score3_points=12x\n"
      "score4_points=+2500\n"
      "score5_points=\n"
      "garbage line\n");
  // 257 is 0x101, whose low byte is 1, the mouse.
  EXPECT_EQ(s.controlDevice, ControlDevice::kMouse) << "only the low 8 bits of 257";
  EXPECT_EQ(s.gameSpeed, GameSpeed::kNormal) << "not a number";
  EXPECT_TRUE(s.soundOn) << "anything but 0 is on";
  EXPECT_EQ(s.playerName, "") << "an empty text stays empty";
  EXPECT_EQ(s.highScoreNames[0], "JIŘÍ ŽÁKOVSKÝ NOVÁK") << "a long name is read whole";
  // The key matches in capitals too, and the spaces on both sides of the text belong to the name.
  EXPECT_EQ(s.highScoreNames[1], " S MEZEROU ");
  EXPECT_EQ(s.highScoreNames[2], "HOPSA");
  // 99999999999 does not fit in an int32_t, so the first place keeps its default of 5000. The text
  // 12x is refused as a whole, not read as 12, and gives 3000; the empty one gives 1000. A sign is
  // accepted: -40 stays negative and +2500 reads as 2500.
  EXPECT_EQ(s.highScorePoints, (std::array<int32_t, 5>{5000, -40, 3000, 2500, 1000}));
  EXPECT_FALSE(Loaded("[Quillox]\nzvuk=0\n").soundOn);
  // The low byte of -1 is 0xFF, hence 255: a device number is cut to 8 bits, not checked against
  // the known devices.
  EXPECT_EQ(Loaded("[Quillox]\novladani=-1\n").controlDevice, ControlDevice{255});
}

// The settings added after the design's: a file without them (an older copy's) reads as today's
// behaviour, and a value outside its range as its default, never wrapped into another value.
TEST(SettingsFile, TheFurtherSettingsFallBackToTheirDefaults) {
  struct Case {
    std::string_view file;
    int music, effects;
    bool fullScreen;
    PictureAspect aspect;
  };
  // The third case holds numbers just outside their ranges. An effects volume of -1 must give the
  // default 10; clamping it to the nearest allowed value would give 0. The fourth case holds texts
  // that are not numbers at all, 4:3 among them, which must not be read as 4.
  const Case cases[] = {
      {"[Quillox]\nzvuk=1\n", 10, 10, true, PictureAspect::kSquarePixels},
      {"[Quillox]\nhudba=0\nefekty=5\nobraz=0\npomer=1\n", 0, 5, false, PictureAspect::kFourThree},
      {"[Quillox]\nhudba=11\nefekty=-1\nobraz=2\npomer=256\n", 10, 10, true,
       PictureAspect::kSquarePixels},
      {"[Quillox]\nhudba=hlasite\nefekty=\nobraz=ano\npomer=4:3\n", 10, 10, true,
       PictureAspect::kSquarePixels},
  };
  for (const Case& c : cases) {
    const Settings s = Loaded(std::string(c.file));
    EXPECT_EQ(s.musicVolume, c.music) << c.file;
    EXPECT_EQ(s.effectsVolume, c.effects) << c.file;
    EXPECT_EQ(s.fullScreen, c.fullScreen) << c.file;
    EXPECT_EQ(s.aspect, c.aspect) << c.file;
  }
}

// The player's keys, by physical key: an older file has the game's own keys; a key that is no
// number, that the game cannot name, or that is fixed (Esc, Enter, F11) gives that action its
// default; two actions on one key, however they came about, give every action its default.
TEST(SettingsFile, TheKeysFallBackToTheirDefaults) {
  using Keys = std::array<uint16_t, kKeyActionCount>;
  // The array follows the order of the actions in the file: vlevo, vpravo, start, pauza, zvuk.
  const Keys defaults = {kPhysicalLeft, kPhysicalRight, kPhysicalSpace, kPhysicalP, kPhysicalM};
  struct Case {
    std::string_view file;
    Keys keys;
  };
  // Doubles are looked for after the missing keys have been filled in. With klavesa_vlevo=79
  // alone, vpravo falls back to its default, which is also 79, so the two clash and the whole set
  // returns to the defaults. With vlevo=4 and zvuk=x nothing clashes: 4 is kept and zvuk alone
  // gets its default.
  const Case cases[] = {
      {"[Quillox]\nzvuk=1\n", defaults},
      {"[Quillox]\nklavesa_vlevo=4\nklavesa_vpravo=7\nklavesa_start=225\nklavesa_pauza=43\n"
       "klavesa_zvuk=69\n",
       {4, 7, 225, 43, 69}},
      {"[Quillox]\nklavesa_vlevo=A\nklavesa_vpravo=41\nklavesa_start=40\nklavesa_pauza=68\n"
       "klavesa_zvuk=88\n",
       defaults},
      {"[Quillox]\nklavesa_vlevo=0\nklavesa_vpravo=-79\nklavesa_start=300\nklavesa_pauza=\n"
       "klavesa_zvuk=200\n",
       defaults},
      {"[Quillox]\nklavesa_vlevo=4\nklavesa_start=4\n", defaults},
      {"[Quillox]\nklavesa_vlevo=79\n", defaults},
      {"[Quillox]\nklavesa_vlevo=4\nklavesa_zvuk=x\n",
       {4, kPhysicalRight, kPhysicalSpace, kPhysicalP, kPhysicalM}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Loaded(std::string(c.file)).keys.keys, c.keys) << c.file;
  }
}

TEST(SettingsFile, SavesEveryValueInItsOrderAndReadsThemBack) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  Settings s;
  // The empty second name must come back empty. An empty text is a value of its own and does not
  // call for the default name.
  s.highScoreNames = {"A", "", "C C", "D", "E"};
  s.highScorePoints = {9000, 8000, 7000, 6000, -5};
  s.controlDevice = ControlDevice{7};
  s.gameSpeed = GameSpeed::kFast;
  s.soundOn = false;
  s.playerName = "HRÁČ";
  s.language = "de";
  s.musicVolume = 3;
  s.effectsVolume = 0;
  s.fullScreen = false;
  s.aspect = PictureAspect::kFourThree;
  // Codes that differ from one another and from the fixed keys, because Load would otherwise put
  // the defaults back and the comparison after reading would fail.
  s.keys.keys = {kPhysicalA, kPhysicalA + 3, kPhysicalLeftCtrl, kPhysicalTab, kPhysicalF1};
  Save(storage, s);
  // Comparing the whole text fixes the order of the values, the spelling of the keys and the plain
  // \n line ends of a newly made file. A value added to the format has to be added here too.
  EXPECT_EQ(ReadFile(storage.FilePath()),
            "[Quillox]\nscore1_name=A\nscore2_name=\nscore3_name=C C\nscore4_name=D\n"
            "score5_name=E\nscore1_points=9000\nscore2_points=8000\nscore3_points=7000\n"
            "score4_points=6000\nscore5_points=-5\novladani=7\nrychlost=2\nzvuk=0\njmeno=HRÁČ\n"
            "jazyk=de\nhudba=3\nefekty=0\nobraz=0\npomer=1\nklavesa_vlevo=4\n"
            "klavesa_vpravo=7\nklavesa_start=224\nklavesa_pauza=43\nklavesa_zvuk=58\n");
  // A fresh object, so that the values checked below can only have come from the file.
  Settings back;
  SettingsFile(storage, desktop).Load(back);
  EXPECT_EQ(back.highScoreNames, s.highScoreNames);
  EXPECT_EQ(back.highScorePoints, s.highScorePoints);
  EXPECT_EQ(back.controlDevice, ControlDevice{7});
  EXPECT_EQ(back.gameSpeed, GameSpeed::kFast);
  EXPECT_FALSE(back.soundOn);
  EXPECT_EQ(back.playerName, "HRÁČ");
  EXPECT_EQ(back.language, "de");
  EXPECT_EQ(back.musicVolume, 3);
  EXPECT_EQ(back.effectsVolume, 0);
  EXPECT_FALSE(back.fullScreen);
  EXPECT_EQ(back.aspect, PictureAspect::kFourThree);
  EXPECT_EQ(back.keys, s.keys);
  // Nothing is left beside the file but the lock that copies of the game share.
  std::set<std::string> entries;
  // The names go into a set because a directory iterator gives its entries in no particular order.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    entries.insert(entry.path().filename().string());
  EXPECT_EQ(entries, (std::set<std::string>{"Quillox.ini", "Quillox.ini.lock"}));
}

TEST(FileSettingsStorage, AFailedSaveSaysWhyAndLeavesNothingBehind) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  // The backup cannot replace a folder that stands at its name: the rename must fail.
  std::filesystem::create_directories(storage.BackupPath() / "in-the-way");
  std::string error;
  EXPECT_FALSE(storage.KeepBackup("[Quillox]\njmeno=NEW\n", error));
  // The message has to name the backup, the file that could not be put in place, so that the
  // player can tell what stands in the way.
  EXPECT_NE(error.find("Quillox.ini.bak"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(storage.BackupPath() / "in-the-way"));
  // The iterator does not go into subfolders, so the one entry is the folder at the backup's name.
  // A temporary file left over would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "the temporary file is gone";
}

TEST(FileSettingsStorage, ASaveKilledHalfwayLeavesTheOldFileOrTheNewOneWhole) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  Settings a, b;
  a.playerName = std::string(3000, 'A');  // big enough that a write takes several steps
  b.playerName = std::string(5000, 'B');
  // Both expected texts come from real saves made before any child starts. The two settings differ
  // only in the player's name, so merging the high scores cannot change either text.
  Save(storage, a);
  const std::string fileA = ReadFile(storage.FilePath());
  Save(storage, b);
  const std::string fileB = ReadFile(storage.FilePath());
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot fall through into the parent's part of the
      // test. It starts with b and then alternates, which means that a file caught half written
      // would match neither text.
      for (int i = 0;; ++i)
        Save(storage, i % 2 ? a : b);
    }
    // The product is taken modulo 3000 before 200 is added, so the pause lies between 200 and 3199
    // microseconds. Round 0 waits 200, round 1 waits 597, and round 8 wraps around to 376, which
    // spreads the kills over different moments of a save.
    usleep(200 + 397 * round % 3000);
    kill(child, SIGKILL);
    // Waiting here makes sure that the child is gone before the file is read, and leaves no zombie
    // behind for the next round.
    waitpid(child, nullptr, 0);
    const std::string now = ReadFile(storage.FilePath());
    ASSERT_TRUE(now == fileA || now == fileB)
        << "round " << round << ": " << now.size() << " bytes";
  }
}

// The complete text of a file that holds the defaults and the given name. Reading an empty set of
// values is what fills in the defaults, the same way Load does for values missing from a file.
std::string WholeFile(const std::string& playerName) {
  Settings s;
  ReadSettingsValues({}, s);
  s.playerName = playerName;
  return FormatSettingsFile(s);
}

TEST(FileSettingsStorage, ReadsOnlyARegularFileOfASettingsFilesSize) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
  };
  // Opening a pipe for reading normally blocks until somebody opens it for writing, and /dev/zero
  // never ends, so a storage that simply opened and read these would hang instead of failing. The
  // last file begins with a proper section line and then holds 2097152 filler bytes, so its size
  // is the one reason to refuse it.
  const std::vector<Case> cases = {
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a pipe nobody writes to", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }},
      {"a link to an endless device",
       [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a file over a megabyte",
       [](const auto& file) { WriteFile(file, "[Quillox]\n" + std::string(2 << 20, '#')); }},
  };
  for (const Case& c : cases) {
    // A new folder for every case, since each puts a different thing at the same file name.
    test::TempDir dir;
    FileSettingsStorage storage(dir.path());
    c.make(storage.FilePath());
    const StoredText stored = storage.Read();
    EXPECT_EQ(stored.kind, StoredText::Kind::kUnreadable) << c.what;
    EXPECT_NE(stored.problem.find("Quillox.ini"), std::string::npos) << c.what;
  }
}

// An unreadable file may still hold the player's settings, so replacing it with defaults would
// destroy them. The refusal is decided at Load and remembered by the SettingsFile, which is why
// the same object has to be used for the Save below.
TEST(SettingsFile, AFileThatCannotBeReadIsNeverSavedOver) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  std::filesystem::create_directory(storage.FilePath());
  desktop.warnings.clear();
  SettingsFile file(storage, desktop);
  Settings s;
  file.Load(s);
  EXPECT_EQ(s.playerName, "ANONYM") << "the defaults";
  ASSERT_EQ(desktop.warnings.size(), 1u);
  EXPECT_NE(desktop.warnings[0].find("Quillox.ini"), std::string::npos) << desktop.warnings[0];

  // Even once the file could be written over, this run keeps its hands off it.
  std::filesystem::remove(storage.FilePath());
  // The obstacle is gone and a plain file stands there, so a save would now succeed if the object
  // looked only at the present state of the disk.
  WriteFile(storage.FilePath(), "the player's own text");
  s.playerName = "NEW";
  file.Save(s);
  EXPECT_EQ(ReadFile(storage.FilePath()), "the player's own text");
  // The first warning came from the load, the second from the save.
  EXPECT_EQ(desktop.warnings.size(), 2u) << "the skipped save is said";
}

TEST(SettingsFile, ByteOrderMarksAndOtherLineEndsReadAsTheSameFile) {
  // The three values differ from their defaults, so a slip in reading shows. If a \r stayed on the
  // end of 7000, it would no longer be a number and the score would fall back to 5000.
  const std::string lines[] = {"[Quillox]", "jmeno=PETR", "score1_points=7000", "zvuk=0"};
  // The last one is what a file gets when its \r\n ends are converted a second time. It must not
  // matter whether the extra \r reads as an empty line or as part of the line end.
  for (const std::string_view lineEnd : {"\n", "\r\n", "\r", "\r\r\n"}) {
    // A mark left in front of the first line would hide the section name, and with it every value
    // in the file.
    for (const std::string_view start : {"", "\xEF\xBB\xBF"}) {
      std::string text(start);
      for (const std::string& line : lines)
        text += line + std::string(lineEnd);
      const Settings s = Loaded(text);
      EXPECT_EQ(s.playerName, "PETR") << testing::PrintToString(text);
      EXPECT_EQ(s.highScorePoints[0], 7000) << testing::PrintToString(text);
      EXPECT_FALSE(s.soundOn) << testing::PrintToString(text);
    }
  }
}

TEST(SettingsFile, AFileWithoutOurSectionIsKeptAsABackupBeforeTheFirstSave) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  // It holds a key the game knows, but outside any section, so that alone does not make the file
  // the game's own.
  const std::string foreign = "jmeno=PETR\nnot our file at all\n";
  WriteFile(storage.FilePath(), foreign);
  WriteFile(storage.BackupPath(), "an older backup");
  desktop.warnings.clear();
  SettingsFile file(storage, desktop);
  Settings s;
  file.Load(s);
  s.playerName = "EVA";
  file.Save(s);
  // The foreign text replaces the older backup, and it is copied before the file itself is written
  // over.
  EXPECT_EQ(ReadFile(storage.BackupPath()), foreign);
  EXPECT_EQ(ReadFile(storage.FilePath()), WholeFile("EVA"));
  // Loading and saving together give one warning, so the player is not told twice about the same
  // file.
  EXPECT_EQ(desktop.warnings.size(), 1u);

  // From then on the file is ours: no more backups.
  WriteFile(storage.BackupPath(), "kept");
  // The text "kept" acts as a marker: another backup would replace it.
  file.Save(s);
  EXPECT_EQ(ReadFile(storage.BackupPath()), "kept");

  // An empty file is nobody's: it is simply written.
  test::TempDir other;
  FileSettingsStorage empty(other.path());
  WriteFile(empty.FilePath(), "\n");
  Settings t;
  // Nothing was loaded through this object, so the save itself has to look at the file and see
  // that it holds nothing worth keeping.
  SettingsFile(empty, desktop).Save(t);
  EXPECT_FALSE(std::filesystem::exists(empty.BackupPath()));
}

TEST(SettingsFile, TwoCopiesOfTheGameKeepEachOthersHighScores) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  // Two objects over one folder stand for two running copies. Both load before either saves, so
  // the second does not know about the first one's new entry.
  SettingsFile first(storage, desktop), second(storage, desktop);
  Settings a, b;
  first.Load(a);
  second.Load(b);
  InsertHighScore(a, 4500, "PRVNI");
  first.Save(a);
  InsertHighScore(b, 3500, "DRUHY");
  b.playerName = "DRUHY";
  second.Save(b);

  Settings stored;
  SettingsFile(storage, desktop).Load(stored);
  // Written over plainly, the second save would lose PRVNI. Merged, the file's 4500 and the second
  // copy's 3500 both find their places, the entries that both tables share appear once, and the
  // two lowest, 2000 and 1000, drop out.
  EXPECT_EQ(stored.highScoreNames,
            (std::array<std::string, 5>{"KVAK", "PRVNI", "BRUM", "DRUHY", "HOPSA"}));
  EXPECT_EQ(stored.highScorePoints, (std::array<int32_t, 5>{5000, 4500, 4000, 3500, 3000}));
  EXPECT_EQ(stored.playerName, "DRUHY") << "the other values are the last save's";
  // Save writes the merged table back into its argument, so the game shows what the file holds.
  EXPECT_EQ(b.highScoreNames, stored.highScoreNames) << "the second copy shows the merged table";
}

TEST(SettingsFile, CopiesSavingAtOnceLoseNoEntry) {
  test::TempDir dir;
  constexpr int kCopies = 4, kRounds = 40;
  // No two entries score the same, and every score of a round beats all those of the rounds
  // before: round 38 gives 10152 to 10155 and round 39 gives 10156 to 10159.
  auto score = [](int copy, int round) { return 10000 + round * kCopies + copy; };
  auto name = [](int copy, int round) {
    return "C" + std::to_string(copy) + "R" + std::to_string(round);
  };
  std::vector<pid_t> children;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Each child builds its own storage and SettingsFile after the fork, as separately started
      // copies of the game would.
      FileSettingsStorage storage(dir.path());
      SettingsFile file(storage, desktop);
      Settings s;
      file.Load(s);
      // Every round a new best score and a save, while the other copies save theirs.
      for (int round = 0; round < kRounds; ++round) {
        InsertHighScore(s, score(copy, round), name(copy, round));
        file.Save(s);
      }
      // Leaves without running destructors or exit handlers, so the child does not clean up the
      // folder that the others still use and does not go on with the remaining tests.
      _exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed or stopped early would have saved fewer entries, which would make the
    // comparison below meaningless.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  FileSettingsStorage storage(dir.path());
  Settings s;
  SettingsFile(storage, desktop).Load(s);
  // The five best of all the copies' entries: the last round's four and one of the round before.
  const int last = kRounds - 1;
  // From the best down: 10159, 10158, 10157 and 10156 from the last round, then 10155, copy 3's
  // score of the round before. A save that read the table and wrote it without holding the lock
  // throughout could drop one of them.
  EXPECT_EQ(s.highScoreNames,
            (std::array<std::string, 5>{name(3, last), name(2, last), name(1, last), name(0, last),
                                        name(3, last - 1)}));
}

TEST(SettingsFile, AGameOnAHandEditedTableSavesTheTableItShows) {
  // Out of order, as a player may edit it; no other copy of the game touches it meanwhile.
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  WriteFile(storage.FilePath(),
            "[Quillox]\nscore1_points=100\nscore2_points=900\nscore3_points=50\n"
            "score4_points=800\nscore5_points=0\n");
  SettingsFile file(storage, desktop);
  Settings s;
  file.Load(s);
  InsertHighScore(s, 180, "N");
  const Settings shown = s;
  // N is expected twice, above KVAK's 100 and again above HOPSA's 50, both lower than 180, while
  // CVRNK's 800 and ZUMBO's 0 fall out. A save that sorted the table, removed doubles or merged in
  // the file's old entries would change this picture.
  ASSERT_EQ(shown.highScoreNames, (std::array<std::string, 5>{"N", "KVAK", "BRUM", "N", "HOPSA"}));
  ASSERT_EQ(shown.highScorePoints, (std::array<int32_t, 5>{180, 100, 900, 180, 50}));
  file.Save(s);
  Settings stored;
  SettingsFile(storage, desktop).Load(stored);
  // Both the settings in memory and the file read afresh must still match what the player was
  // shown.
  for (const Settings* table : {&s, &stored}) {
    EXPECT_EQ(table->highScoreNames, shown.highScoreNames);
    EXPECT_EQ(table->highScorePoints, shown.highScorePoints);
  }
  // A second save of the same table, the file now as we left it, changes nothing either.
  file.Save(s);
  EXPECT_EQ(s.highScorePoints, shown.highScorePoints);
}

TEST(SettingsFile, ASaveChangesOnlyTheValuesTheGameOwns) {
  // A newer copy's setting, comments, another program's section, a name in capitals, and the
  // game's other values, which this save leaves as they are.
  const std::vector<std::string> lines = {"; psáno rukou",
                                          "[Quillox]",
                                          "obtiznost=3",
                                          "JMENO=STARY",
                                          "zvuk=1",
                                          "; tabulka:",
                                          "score1_name=KVAK",
                                          "score2_name=BRUM",
                                          "score3_name=HOPSA",
                                          "score4_name=CVRNK",
                                          "score5_name=ZUMBO",
                                          "score1_points=5000",
                                          "score2_points=4000",
                                          "score3_points=3000",
                                          "score4_points=2000",
                                          "score5_points=1000",
                                          "ovladani=0",
                                          "rychlost=1",
                                          "jazyk=de",
                                          "hudba=4",
                                          "efekty=10",
                                          "obraz=0",
                                          "pomer=1",
                                          "klavesa_vlevo=80",
                                          "klavesa_vpravo=79",
                                          "klavesa_start=44",
                                          "klavesa_pauza=19",
                                          "klavesa_zvuk=16",
                                          "",
                                          "[Balicky]",
                                          "jmeno=cizi",
                                          "x = 1"};
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    // The byte order mark must survive the save as well, since it is part of the text that is
    // compared.
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines)
      text += line + lineEnd;
    test::TempDir dir;
    FileSettingsStorage storage(dir.path());
    WriteFile(storage.FilePath(), text);
    SettingsFile file(storage, desktop);
    Settings s;
    file.Load(s);
    s.playerName = "NOVY";
    s.soundOn = false;
    file.Save(s);
    std::string expected = text;
    // The key keeps the capitals it had in the file and only the text after it changes. The
    // jmeno=cizi under [Balicky] has to stay.
    expected.replace(expected.find("JMENO=STARY"), 11, "JMENO=NOVY");
    // This finds the setting itself because it stands first; klavesa_zvuk=16, further down,
    // contains the same six characters.
    expected.replace(expected.find("zvuk=1"), 6, "zvuk=0");
    EXPECT_EQ(ReadFile(storage.FilePath()), expected) << testing::PrintToString(lineEnd);
  }
}

TEST(SettingsFile, AValueMissingFromTheFileIsAddedAfterTheSectionsLastValue) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  // The last line has no line end, and a comment and an empty line follow the section's only
  // value. The new values have to go in between without disturbing either.
  WriteFile(storage.FilePath(), "[Quillox]\r\nobtiznost=3\r\n; konec\r\n\r\n[Balicky]\r\nx=1");
  Settings s;
  SettingsFile file(storage, desktop);
  file.Load(s);
  s.playerName = "EVA";
  file.Save(s);
  std::string values = WholeFile("EVA");
  values.erase(0, values.find('\n') + 1);  // without the section line
  // Turns each \n into \r\n, as added lines must use the line ends of the file they join. The
  // insertion moves the \n to at + 1, so stepping by 2 lands just behind it and it is not found
  // again.
  for (std::size_t at = 0; (at = values.find('\n', at)) != std::string::npos; at += 2)
    values.insert(at, "\r");
  EXPECT_EQ(ReadFile(storage.FilePath()),
            "[Quillox]\r\nobtiznost=3\r\n" + values + "; konec\r\n\r\n[Balicky]\r\nx=1");
}

TEST(FileSettingsStorage, ALockHeldElsewhereDelaysASaveOnlyBriefly) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  SettingsFile file(storage, desktop);
  Settings s;
  file.Load(s);
  // Another copy stores a new entry and then keeps the lock (stopped, say).
  Settings other = s;
  InsertHighScore(other, 4500, "JINY");
  // Written directly and after s was loaded, so s knows nothing of JINY.
  WriteFile(storage.FilePath(), FormatSettingsFile(other));
  // The pipe tells the parent when the lock is held. Without it the save could run before the
  // child gets that far, and the test would prove nothing.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int lock = ::open(storage.LockPath().c_str(), O_RDWR | O_CREAT, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) _exit(1);
    (void)!::write(ready[1], "L", 1);
    ::sleep(30);
    _exit(0);
  }
  char signal = 0;
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  desktop.warnings.clear();
  s.playerName = "NASE";
  file.Save(s);
  int status = 0;
  // With WNOHANG a result of 0 means that the child is still running, so the save gave up on the
  // lock instead of outlasting the holder.
  EXPECT_EQ(waitpid(holder, &status, WNOHANG), 0) << "the save waited for the holder to end";
  kill(holder, SIGKILL);
  waitpid(holder, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(desktop.warnings.size(), 1u) << "one line says the save went ahead without the lock";
  Settings stored;
  SettingsFile(storage, desktop).Load(stored);
  EXPECT_EQ(stored.playerName, "NASE");
  // Merging is safe only under the lock, so without it the save writes its own table. JINY's 4500
  // would otherwise stand in second place, where BRUM is.
  EXPECT_EQ(stored.highScoreNames, s.highScoreNames) << "our table, not merged";
  EXPECT_EQ(s.highScoreNames[1], "BRUM");
}

TEST(FileSettingsStorage, ALinkAtTheLocksNameFailsTheSaveAndIsNotFollowed) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  const std::filesystem::path target = dir.path() / "elsewhere";
  // The target does not exist, so opening the lock for creation through the link would make it,
  // and the check below would see it.
  std::filesystem::create_symlink(target, storage.LockPath());
  desktop.warnings.clear();
  Settings s;
  s.playerName = "EVA";
  Save(storage, s);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)))
      << "a file was made through the link";
  // A lock file that cannot be opened stops the save altogether, unlike a lock that is merely held
  // by another copy, where the save goes ahead.
  EXPECT_FALSE(std::filesystem::exists(storage.FilePath()));
  ASSERT_EQ(desktop.warnings.size(), 1u);
  EXPECT_NE(desktop.warnings[0].find("Quillox.ini.lock"), std::string::npos) << desktop.warnings[0];
}

TEST(FileSettingsStorage, ASaveRemovesOnlyTheLeftoversOfKilledSaves) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  const std::filesystem::path& folder = dir.path();
  // The names of temporary files: the settings file's or the backup's name, a dot and six letters
  // or digits.
  const std::set<std::string> leftovers = {"Quillox.ini.a8Zq0B", "Quillox.ini.bak.0000zz"};
  for (const std::string& name : leftovers)
    WriteFile(folder / name, "a killed save's text");
  // A save in progress holds its file locked; the rest is not ours to remove.
  WriteFile(folder / "Quillox.ini.Live12", "being written");
  const int live = ::open((folder / "Quillox.ini.Live12").c_str(), O_RDONLY);
  // A flock belongs to the opened file, not to the process, so the save finds this one taken
  // although it runs in the same process.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  std::filesystem::create_directory(folder / "Quillox.ini.Folder");
  // Its name has the right form, but it is a link and not a regular file, so it stays, even though
  // the file it points to is removed.
  std::filesystem::create_symlink(folder / "Quillox.ini.a8Zq0B", folder / "Quillox.ini.Link12");
  WriteFile(folder / "Quillox.ini.old", "the player's own copy");
  WriteFile(folder / "Quillox.ini.1234567", "seven letters: not ours");
  WriteFile(storage.BackupPath(), "backup");
  WriteFile(folder / "other.ini.AbCdEf", "another program's");
  Save(storage, Settings{});
  ::close(live);
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    entries.insert(entry.path().filename().string());
  // Just the two leftovers are gone, and the save has added the settings file and its lock.
  EXPECT_EQ(entries,
            (std::set<std::string>{"Quillox.ini", "Quillox.ini.lock", "Quillox.ini.bak",
                                   "Quillox.ini.Live12", "Quillox.ini.Folder", "Quillox.ini.Link12",
                                   "Quillox.ini.old", "Quillox.ini.1234567", "other.ini.AbCdEf"}));
}

TEST(SettingsFile, StoredNamesAreCutToSixtyFourLetters) {
  std::string longName;
  for (int i = 0; i < 100; ++i)
    longName += "Ž";
  // Ž takes two bytes in UTF-8, so the name is 200 bytes long and the expected cut is 128. A limit
  // counted in bytes would keep 32 letters, or could split one in the middle.
  const Settings s = Loaded("[Quillox]\njmeno=" + longName + "\nscore1_name=" + longName + "\n");
  std::string cut;
  for (int i = 0; i < 64; ++i)
    cut += "Ž";
  EXPECT_EQ(s.playerName, cut);
  EXPECT_EQ(s.highScoreNames[0], cut);
}

TEST(FileSettingsStorage, MakesItsFoldersForThePlayerAlone) {
  test::TempDir dir;
  // With no mask the folders get exactly the mode they are created with, so the 0700 has to come
  // from the storage itself. The mask belongs to the whole process and is put back before the
  // first check that can end the test.
  const mode_t old = ::umask(0);
  // Neither level exists yet, so the parent folder has to be made with the same narrow rights as
  // the last one.
  FileSettingsStorage storage(dir.path() / "config" / "Voxmarra");
  storage.Read();
  ::umask(old);
  for (const auto& folder : {dir.path() / "config", dir.path() / "config" / "Voxmarra"}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
}

TEST(ConfigFolder, ComesFromAnAbsoluteFolderOrNotAtAll) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    std::optional<std::filesystem::path> folder;
  };
  // An absolute XDG_CONFIG_HOME wins. When it is unset, empty or relative, .config under the home
  // folder is used, and if home is not absolute either there is no folder, rather than one that
  // depends on the working directory.
  const Case cases[] = {
      {"/cfg", "/home/eva", "/cfg/Voxmarra"},
      {nullptr, "/home/eva", "/home/eva/.config/Voxmarra"},
      {"relative", "/home/eva", "/home/eva/.config/Voxmarra"},
      {"", "/home/eva", "/home/eva/.config/Voxmarra"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {"relative", "also-relative", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigFolderFrom(c.xdgConfigHome, c.home), c.folder)
        << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace quillox
