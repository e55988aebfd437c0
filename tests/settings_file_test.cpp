#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/settings_text.h"
#include "platform/common/file_settings_storage.h"
#include "platform/headless/headless_desktop.h"
#include "platform/headless/memory_settings_storage.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

HeadlessDesktop desktop;

Settings Loaded(const std::string& fileText) {
  MemorySettingsStorage storage(fileText);
  Settings s;
  SettingsFile(storage, desktop).Load(s);
  return s;
}

void Save(SettingsStorage& storage, const Settings& settings) {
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
  EXPECT_EQ(s.controlDevice, ControlDevice::kMouse) << "only the low 8 bits of 257";
  EXPECT_EQ(s.gameSpeed, GameSpeed::kNormal) << "not a number";
  EXPECT_TRUE(s.soundOn) << "anything but 0 is on";
  EXPECT_EQ(s.playerName, "") << "an empty text stays empty";
  EXPECT_EQ(s.highScoreNames[0], "JIŘÍ ŽÁKOVSKÝ NOVÁK") << "a long name is read whole";
  EXPECT_EQ(s.highScoreNames[1], " S MEZEROU ");
  EXPECT_EQ(s.highScoreNames[2], "HOPSA");
  EXPECT_EQ(s.highScorePoints, (std::array<int32_t, 5>{5000, -40, 3000, 2500, 1000}));
  EXPECT_FALSE(Loaded("[Quillox]\nzvuk=0\n").soundOn);
  EXPECT_EQ(Loaded("[Quillox]\novladani=-1\n").controlDevice, ControlDevice{255});
}

TEST(SettingsFile, SavesAllFourteenValuesInTheirOrderAndReadsThemBack) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  Settings s;
  s.highScoreNames = {"A", "", "C C", "D", "E"};
  s.highScorePoints = {9000, 8000, 7000, 6000, -5};
  s.controlDevice = ControlDevice{7};
  s.gameSpeed = GameSpeed::kFast;
  s.soundOn = false;
  s.playerName = "HRÁČ";
  Save(storage, s);
  EXPECT_EQ(ReadFile(storage.FilePath()),
            "[Quillox]\nscore1_name=A\nscore2_name=\nscore3_name=C C\nscore4_name=D\n"
            "score5_name=E\nscore1_points=9000\nscore2_points=8000\nscore3_points=7000\n"
            "score4_points=6000\nscore5_points=-5\novladani=7\nrychlost=2\nzvuk=0\njmeno=HRÁČ\n");
  Settings back;
  SettingsFile(storage, desktop).Load(back);
  EXPECT_EQ(back.highScoreNames, s.highScoreNames);
  EXPECT_EQ(back.highScorePoints, s.highScorePoints);
  EXPECT_EQ(back.controlDevice, ControlDevice{7});
  EXPECT_EQ(back.gameSpeed, GameSpeed::kFast);
  EXPECT_FALSE(back.soundOn);
  EXPECT_EQ(back.playerName, "HRÁČ");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileSettingsStorage, AFailedSaveSaysWhyAndLeavesNothingBehind) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  // Something that is not a file stands where the file goes: the rename must fail.
  std::filesystem::create_directories(storage.FilePath() / "in-the-way");
  std::string error;
  EXPECT_FALSE(storage.Replace("[Quillox]\njmeno=NEW\n", error));
  EXPECT_NE(error.find("Quillox.ini"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(storage.FilePath() / "in-the-way"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "the temporary file is gone";
}

TEST(FileSettingsStorage, ASaveKilledHalfwayLeavesTheOldFileOrTheNewOneWhole) {
  test::TempDir dir;
  FileSettingsStorage storage(dir.path());
  Settings a, b;
  a.playerName = std::string(3000, 'A');  // big enough that a write takes several steps
  b.playerName = std::string(5000, 'B');
  Save(storage, a);
  const std::string fileA = ReadFile(storage.FilePath());
  Save(storage, b);
  const std::string fileB = ReadFile(storage.FilePath());
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i)
        Save(storage, i % 2 ? a : b);
    }
    usleep(200 + 397 * round % 3000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = ReadFile(storage.FilePath());
    ASSERT_TRUE(now == fileA || now == fileB)
        << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace quillox
