// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/renderer_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;

// Checks a remembered choice of renderer from its text form to its file on disk. The fixture
// records an answer for one desktop and one small driver file. The tests then turn that answer
// into text and back, damage the text, alter the driver behind the answer's back, and store and
// load it in a folder. A text that can't be read in full has to give no answer at all, rather than
// a partial one.
void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// An answer about a driver made of one file of the test's own.
class RendererMemoryTest : public testing::Test {
 protected:
  // The driver has to be on disk before DriverFileNow looks at it, because the result is
  // dereferenced unchecked.
  void SetUp() override {
    WriteFile(driver_, "a driver");
    memory_.software = false;
    memory_.desktop = DesktopFrom(nullptr, nullptr, ":1");
    memory_.driverFiles = {*DriverFileNow(driver_.string())};
  }

  test::TempDir dir_;
  // Built from dir_, so it has to stay declared after it: members are initialised in order of
  // declaration.
  fs::path driver_ = dir_.path() / "driver_dri.so";
  RendererMemory memory_;
};

TEST_F(RendererMemoryTest, ReadsBackWhatItWrote) {
  const auto read = ReadRendererMemory(WriteRendererMemory(memory_));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->software);
  EXPECT_EQ(read->desktop, memory_.desktop);
  EXPECT_EQ(read->driverFiles, memory_.driverFiles);
}

// A write stopped halfway leaves a file cut anywhere: none of it is an answer.
TEST_F(RendererMemoryTest, AFileCutShortAnywhereIsNoAnswer) {
  const std::string whole = WriteRendererMemory(memory_);
  // Stops one short of the whole text, so the longest piece tried lacks just the last character.
  for (std::size_t length = 0; length < whole.size(); ++length)
    ASSERT_FALSE(ReadRendererMemory(whole.substr(0, length))) << length;
}

TEST_F(RendererMemoryTest, AnEditedFileIsNoAnswer) {
  const std::string whole = WriteRendererMemory(memory_);
  // Taken from the writer's own output, line break included, so the edited texts below fail for
  // their edit and not for a wrong heading.
  const std::string heading = whole.substr(0, whole.find('\n') + 1);
  const std::string desktop = "desktop " + memory_.desktop + "\n";
  const std::string top = heading + desktop;
  // In order: an unknown renderer, a number that is none, a relative path, a negative number, a
  // driver file after the renderer, the desktop twice, no desktop, an unknown line, and no
  // heading.
  for (const std::string& text : {
           top + "renderer fast\n",
           top + "driver-file 12 x /lib/a.so\nrenderer software\n",
           top + "driver-file 12 34 lib/a.so\nrenderer software\n",
           top + "driver-file -12 34 /lib/a.so\nrenderer software\n",
           top + "renderer software\ndriver-file 12 34 /lib/a.so\n",
           top + desktop + "renderer software\n",
           heading + "renderer software\n",
           top + "colour blue\nrenderer software\n",
           desktop + "renderer software\n",
       }) {
    EXPECT_FALSE(ReadRendererMemory(text)) << text;
  }
}

TEST_F(RendererMemoryTest, HoldsOnlyOnTheSameDesktopWithTheDriverUnchanged) {
  EXPECT_TRUE(StillHolds(memory_, memory_.desktop));
  EXPECT_FALSE(StillHolds(memory_, DesktopFrom(nullptr, nullptr, ":2")));
  // The display is still :1, but a Wayland name beside it makes it another desktop.
  EXPECT_FALSE(StillHolds(memory_, DesktopFrom(nullptr, "wayland-0", ":1")));

  // With the renderer not software, an answer that names no driver file has nothing to be checked
  // against and must not hold.
  RendererMemory noDriver = memory_;
  noDriver.driverFiles.clear();
  EXPECT_FALSE(StillHolds(noDriver, memory_.desktop));

  // Changed in place: the same size, a new time.
  const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
  // UTIME_OMIT leaves the access time alone; only the modification time is set, to 12345 seconds.
  ASSERT_EQ(utimensat(AT_FDCWD, driver_.c_str(), times, 0), 0);
  EXPECT_FALSE(StillHolds(memory_, memory_.desktop));
  // Recorded afresh with the new time, so that the next change differs from it in size alone.
  memory_.driverFiles = {*DriverFileNow(driver_.string())};
  ASSERT_TRUE(StillHolds(memory_, memory_.desktop));
  // A new file of another size with the old time.
  WriteFile(driver_, "a longer driver");
  // Writing the file gave it the current time; putting 12345 back leaves the size as the one sign
  // of change.
  ASSERT_EQ(utimensat(AT_FDCWD, driver_.c_str(), times, 0), 0);
  EXPECT_FALSE(StillHolds(memory_, memory_.desktop));
  fs::remove(driver_);
  EXPECT_FALSE(StillHolds(memory_, memory_.desktop));
}

TEST_F(RendererMemoryTest, IsKeptInAPrivateFolderMadeForIt) {
  // Neither "cache" nor the folder in it exists yet, so storing has to make both.
  const fs::path folder = dir_.path() / "cache" / "Quillox";
  EXPECT_FALSE(LoadRendererMemory(folder));
  StoreRendererMemory(folder, memory_);
  const auto loaded = LoadRendererMemory(folder);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->driverFiles, memory_.driverFiles);
  // The mask keeps just the permission bits; the owner has all three and nobody else has one.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  // A shorter answer over a longer one leaves nothing of the old behind it.
  memory_.driverFiles.clear();
  memory_.software = true;
  StoreRendererMemory(folder, memory_);
  ASSERT_TRUE(LoadRendererMemory(folder));
  EXPECT_TRUE(LoadRendererMemory(folder)->driverFiles.empty());
}

TEST_F(RendererMemoryTest, ALinkAtTheFilesNameIsNotFollowed) {
  const fs::path folder = dir_.path() / "Quillox";
  fs::create_directory(folder);
  const fs::path elsewhere = dir_.path() / "elsewhere";
  WriteFile(elsewhere, "not the game's");
  fs::create_symlink(elsewhere, folder / "renderer");
  StoreRendererMemory(folder, memory_);
  std::ifstream in(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
  // Nothing loads either: the link is not read through, and the store has not put a file in its
  // place.
  EXPECT_FALSE(LoadRendererMemory(folder));
}

TEST(RendererMemoryFolder, IsTheCacheFolderOrTheOneInHome) {
  struct Case {
    const char* xdgCacheHome;
    const char* home;
    std::optional<fs::path> folder;
  };
  // A relative path counts as unset: a relative cache folder falls back to home, and a relative
  // home leaves no folder.
  const Case cases[] = {
      {"/cache", "/home/p", fs::path("/cache/Quillox")},
      {nullptr, "/home/p", fs::path("/home/p/.cache/Quillox")},
      {"relative", "/home/p", fs::path("/home/p/.cache/Quillox")},
      {nullptr, nullptr, std::nullopt},
      {"relative", "also-relative", std::nullopt},
  };
  for (const Case& c : cases) {
    // Streaming a null char pointer is undefined, hence the "(unset)" text.
    EXPECT_EQ(CacheFolderFrom(c.xdgCacheHome, c.home), c.folder)
        << (c.xdgCacheHome ? c.xdgCacheHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace quillox
