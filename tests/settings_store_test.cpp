/*
 * Checks how settings get from a Settings struct into Quillox.ini and back, using real files in
 * temporary folders. LoadSettings fills the struct from the store and gives a default to what is
 * missing or unreadable; SaveSettings writes the section, and the tests compare the struct or the
 * exact bytes. The last two tests turn to saves that fail or are killed: a new text is renamed
 * into place from a temporary file, so the old file or the new one must be there whole.
 */
#include "screens/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "screens/settings_values.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

// Opened in binary so that the comparison sees the bytes as they were written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Settings Loaded(const std::string& fileText) {
  test::TempDir dir;
  // An empty text makes no file at all. The stream is a temporary that closes at the end of the
  // statement, so the text is on disk before the store reads it.
  if (!fileText.empty()) std::ofstream(dir.path() / "Quillox.ini") << fileText;
  Settings s;
  LoadSettings(SettingsStore(dir.path()), s);
  return s;
}

TEST(SettingsStore, AMissingFileGivesTheDefaults) {
  test::TempDir dir;
  const SettingsStore store(dir.path() / "Voxmarra");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Voxmarra")) << "made at start-up";
  EXPECT_FALSE(std::filesystem::exists(store.FilePath())) << "nothing written until a save";
  Settings s;
  LoadSettings(store, s);
  EXPECT_EQ(s.HighScoreNames,
            (std::array<std::string, 5>{"KVAK", "BRUM", "HOPSA", "CVRNK", "ZUMBO"}));
  EXPECT_EQ(s.HighScorePoints, (std::array<int32_t, 5>{5000, 4000, 3000, 2000, 1000}));
  EXPECT_EQ(s.PlayerName, "ANONYM");
  // The defaults are plain numbers here: device 0 and speed 1, the middle of the speeds 0 to 2 is
  // not checked by this test.
  EXPECT_EQ(s.ControlDevice, 0);
  EXPECT_EQ(s.GameSpeed, 1);
  EXPECT_TRUE(s.SoundOn);
}

TEST(SettingsStore, ReadsValuesAsDesignedAndFallsBackOnBadOnes) {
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
  // 257 is 256 + 1, so the low byte leaves 1.
  EXPECT_EQ(s.ControlDevice, 1) << "only the low 8 bits of 257";
  EXPECT_EQ(s.GameSpeed, 1) << "not a number";
  EXPECT_TRUE(s.SoundOn) << "anything but 0 is on";
  EXPECT_EQ(s.PlayerName, "") << "an empty text stays empty";
  EXPECT_EQ(s.HighScoreNames[0], "JIŘÍ ŽÁKOVSKÝ NOVÁK") << "a long name is read whole";
  EXPECT_EQ(s.HighScoreNames[1], " S MEZEROU ");
  EXPECT_EQ(s.HighScoreNames[2], "HOPSA");
  // A number too large for int32_t, one with a letter behind it and an empty one fall back to the
  // default of their own place: 5000, 3000 and 1000. Signed numbers are taken as they are.
  EXPECT_EQ(s.HighScorePoints, (std::array<int32_t, 5>{5000, -40, 3000, 2500, 1000}));
  EXPECT_FALSE(Loaded("[Quillox]\nzvuk=0\n").SoundOn);
  EXPECT_EQ(Loaded("[Quillox]\novladani=-1\n").ControlDevice, 255);
}

TEST(SettingsStore, SavesAllFourteenValuesInTheirOrderAndReadsThemBack) {
  test::TempDir dir;
  const SettingsStore store(dir.path());
  Settings s;
  s.HighScoreNames = {"A", "", "C C", "D", "E"};
  s.HighScorePoints = {9000, 8000, 7000, 6000, -5};
  s.ControlDevice = 7;
  s.GameSpeed = 2;
  s.SoundOn = false;
  s.PlayerName = "HRÁČ";
  SaveSettings(store, s);
  // The exact text fixes the order: five names, five scores, then device, speed, sound and
  // player's name.
  EXPECT_EQ(ReadFile(store.FilePath()),
            "[Quillox]\nscore1_name=A\nscore2_name=\nscore3_name=C C\nscore4_name=D\n"
            "score5_name=E\nscore1_points=9000\nscore2_points=8000\nscore3_points=7000\n"
            "score4_points=6000\nscore5_points=-5\novladani=7\nrychlost=2\nzvuk=0\njmeno=HRÁČ\n");
  Settings back;
  LoadSettings(store, back);
  EXPECT_EQ(back.HighScoreNames, s.HighScoreNames);
  EXPECT_EQ(back.HighScorePoints, s.HighScorePoints);
  EXPECT_EQ(back.ControlDevice, 7);
  EXPECT_EQ(back.GameSpeed, 2);
  EXPECT_FALSE(back.SoundOn);
  EXPECT_EQ(back.PlayerName, "HRÁČ");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(SettingsStore, AFailedSaveSaysWhyAndLeavesNothingBehind) {
  test::TempDir dir;
  const SettingsStore store(dir.path());
  // Something that is not a file stands where the file goes: the rename must fail.
  std::filesystem::create_directories(store.FilePath() / "in-the-way");
  std::string error;
  EXPECT_FALSE(store.WriteSection({{"jmeno", "NEW"}}, error));
  // The reason has to name the file, so that the player can find what stands in the way.
  EXPECT_NE(error.find("Quillox.ini"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(store.FilePath() / "in-the-way"));
  // The folder at the file's name is the single entry; what lies inside it is not counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "the temporary file is gone";
}

TEST(SettingsStore, ASaveKilledHalfwayLeavesTheOldFileOrTheNewOneWhole) {
  test::TempDir dir;
  const SettingsStore store(dir.path());
  Settings a, b;
  a.PlayerName = std::string(3000, 'A');  // big enough that a write takes several steps
  b.PlayerName = std::string(5000, 'B');
  SaveSettings(store, a);
  // Taken from finished saves, so these are the only two contents that a reader may ever find.
  const std::string fileA = ReadFile(store.FilePath());
  SaveSettings(store, b);
  const std::string fileB = ReadFile(store.FilePath());
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i)
        SaveSettings(store, i % 2 ? a : b);
    }
    // Waits 200 to 3199 microseconds, a different time from round to round, so that the kill hits
    // different steps of a save.
    usleep(200 + 397 * round % 3000);
    kill(child, SIGKILL);
    // The child must be gone before the file is read, or it could still be replacing it.
    waitpid(child, nullptr, 0);
    const std::string now = ReadFile(store.FilePath());
    ASSERT_TRUE(now == fileA || now == fileB)
        << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace quillox
