// SPDX-License-Identifier: GPL-3.0-or-later
// The level packs in folders: where the folders are, what is listed in which order, what is not
// read, and saving into the player's folder.
#include "frontends/common/file_level_shelf.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::WriteFile;

// Checks FileLevelShelf and its helpers on real files inside temporary folders. A shelf is built
// from a shipped folder, an optional player folder and an optional file named on the command line;
// List reads them in the order command line, shipped, player, and Save writes into the player
// folder. A file that cannot be read still yields an entry, with the reason in its content, while
// a failed Save returns false and fills the error text.
TEST(LevelShelf, TheShippedFolderIsFoundFromTheProgramsPlace) {
  EXPECT_EQ(ShippedLevelsFolder("/usr/bin"), fs::path("/usr/share/games/quillox/levels"));
  EXPECT_EQ(ShippedLevelsFolder("/usr/games"), fs::path("/usr/share/games/quillox/levels"));
  // A last part of "bin" or "games" gives way to its parent folder, so /opt/q/bin leads to
  // /opt/q/share; any other folder, like "build" below, is kept whole.
  EXPECT_EQ(ShippedLevelsFolder("/opt/q/bin"), fs::path("/opt/q/share/games/quillox/levels"));
  EXPECT_EQ(ShippedLevelsFolder("/src/quillox/build"),
            fs::path("/src/quillox/build/share/games/quillox/levels"))
      << "a build tree keeps them beside the program";
}

TEST(LevelShelf, ListsTheCommandLinesFileThenEachFoldersTextFilesByName) {
  test::TempDir dir;
  const fs::path shipped = dir.path() / "shipped";
  const fs::path player = dir.path() / "player";
  WriteFile(shipped / "b.txt", "B");
  WriteFile(shipped / "a.txt", "A");
  WriteFile(shipped / "notes.md", "not a pack");
  WriteFile(player / "mine.txt", "M");
  // A folder whose name ends in .txt passes the name filter, so it is listed, but as unreadable.
  fs::create_directories(player / "folder.txt");
  // One byte over the limit. It lies outside both folders, so List does not meet it and
  // ReadShelfFile is called on it directly.
  WriteFile(dir.path() / "big.txt", std::string(kMaxShelfFileBytes + 1, '\n'));
  const fs::path named = dir.path() / "named.txt";
  WriteFile(named, "N");

  FileLevelShelf shelf(shipped, player, named);
  const std::vector<ShelfFile> files = shelf.List();
  // Five of the files made above: notes.md fails the name filter and big.txt is in neither folder.
  ASSERT_EQ(files.size(), 5u);
  const std::vector<std::pair<fs::path, PackOrigin>> expected = {
      {named, PackOrigin::kCommandLine},
      {shipped / "a.txt", PackOrigin::kShipped},
      {shipped / "b.txt", PackOrigin::kShipped},
      {player / "folder.txt", PackOrigin::kPlayer},
      {player / "mine.txt", PackOrigin::kPlayer}};
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].path, expected[i].first.string());
    EXPECT_EQ(files[i].origin, expected[i].second) << files[i].path;
  }
  EXPECT_EQ(files[0].content.text, "N");
  EXPECT_EQ(files[1].content.text, "A");
  EXPECT_EQ(files[3].content.kind, StoredText::Kind::kUnreadable);
  EXPECT_EQ(files[3].content.problem, "is not a regular file");

  const ShelfFile big = ReadShelfFile(dir.path() / "big.txt", "big.txt", PackOrigin::kPlayer);
  EXPECT_EQ(big.content.kind, StoredText::Kind::kUnreadable);
  EXPECT_EQ(big.content.problem, "over 1 MiB");
  const ShelfFile missing = ReadShelfFile(dir.path() / "gone.txt", "gone", PackOrigin::kPlayer);
  EXPECT_EQ(missing.content.kind, StoredText::Kind::kUnreadable);
  EXPECT_EQ(missing.content.problem, "no such file");
}

TEST(LevelShelf, MissingFoldersHoldNothing) {
  test::TempDir dir;
  // Without a player folder there is nowhere to save, so Save must fail with a reason, while a
  // shipped folder that does not exist just lists nothing.
  FileLevelShelf shelf(dir.path() / "none", std::nullopt);
  EXPECT_TRUE(shelf.List().empty());
  std::string savedPath, error;
  EXPECT_FALSE(shelf.Save("mine.txt", "x", savedPath, error));
  EXPECT_FALSE(error.empty());
}

TEST(LevelShelf, SavesIntoAPrivateFolderItMakesAndListsTheFile) {
  test::TempDir dir;
  // None of these three nested folders exists yet; the first Save has to make them all.
  const fs::path player = dir.path() / "data" / "Quillox" / "levels";
  FileLevelShelf shelf(dir.path() / "shipped", player);
  std::string savedPath, error;
  ASSERT_TRUE(shelf.Save("mine.txt", "first", savedPath, error)) << error;
  // Saving under a name already taken replaces the file, so the text read back is the second one.
  ASSERT_TRUE(shelf.Save("mine.txt", "second", savedPath, error)) << error;
  EXPECT_EQ(savedPath, (player / "mine.txt").string());
  EXPECT_EQ(ReadFile(player / "mine.txt"), "second");
  struct stat info {};
  ASSERT_EQ(::stat(player.c_str(), &info), 0);
  // The mask drops the file type bits from st_mode; 0700 gives access to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Nothing but the pack is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(player), fs::directory_iterator()), 1);
  const std::vector<ShelfFile> files = shelf.List();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].content.text, "second");
}

TEST(LevelShelf, SavesOnlyUnderAPlainTextFileName) {
  test::TempDir dir;
  const fs::path player = dir.path() / "levels";
  FileLevelShelf shelf(dir.path() / "shipped", player);
  // Covers paths that climb out, go down or start at the root, a hidden file, another extension,
  // an extension with no name before it, and an empty name.
  for (const char* name :
       {"../out.txt", "sub/a.txt", ".hidden.txt", "mine.ini", ".txt", "", "/tmp/abs.txt"}) {
    std::string savedPath, error;
    EXPECT_FALSE(shelf.Save(name, "x", savedPath, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  // Joined to the player folder, "../out.txt" would land here, one level above it.
  EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
  EXPECT_FALSE(fs::exists(player)) << "nothing was made for a refused name";
}

}  // namespace
}  // namespace quillox
