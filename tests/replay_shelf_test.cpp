// SPDX-License-Identifier: GPL-3.0-or-later
// Replays kept as files in one folder: where the folder is, what is listed, read, saved and
// removed, and which names and files the shelf will not touch.
#include "frontends/common/file_replay_shelf.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/replay.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::WriteFile;

// The names are saved out of order, so the sorted list expected below cannot come from the order
// of saving.
TEST(ReplayShelf, SavesListsByNameReadsBackAndRemoves) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "replays";
  FileReplayShelf shelf(folder);
  std::string error;
  for (const char* name : {"b.txt", "a.txt", "c.txt"})
    ASSERT_TRUE(shelf.Save(name, std::string("game ") + name, error)) << name << ": " << error;
  // Saving under a name already on the shelf replaces the text: a.txt is listed once and reads
  // back as the second game.
  ASSERT_TRUE(shelf.Save("a.txt", "game a again", error)) << error;
  // What is no replay of the shelf's is not listed.
  WriteFile(folder / "notes.md", "not a replay");
  // The ending alone would let this file through, and the folder made next as well. The leading
  // dot and the kind of the entry have to be looked at too.
  WriteFile(folder / ".hidden.txt", "hidden");
  fs::create_directories(folder / "folder.txt");

  EXPECT_EQ(shelf.List(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
  const StoredText read = shelf.Read("a.txt");
  EXPECT_EQ(read.kind, StoredText::Kind::kText);
  EXPECT_EQ(read.text, "game a again");

  shelf.Remove("b.txt");
  shelf.Remove("b.txt");  // one already gone is no fault
  shelf.Remove("never.txt");
  EXPECT_EQ(shelf.List(), (std::vector<std::string>{"a.txt", "c.txt"}));
  EXPECT_EQ(shelf.Read("b.txt").kind, StoredText::Kind::kMissing);
  // Read straight from the disk, past the shelf, to show that removing b.txt left its neighbour as
  // it was.
  EXPECT_EQ(ReadFile(folder / "c.txt"), "game c.txt");
}

TEST(ReplayShelf, MakesAMissingFolderReadableByThePlayerAlone) {
  test::TempDir dir;
  // Three folders deep and none of them there yet, so Save has to make the parents as well as the
  // last one. The loop below looks at the outermost and the innermost.
  const fs::path folder = dir.path() / "data" / "Quillox" / "replays";
  FileReplayShelf shelf(folder);
  std::string error;
  ASSERT_TRUE(shelf.Save("game.txt", "text", error)) << error;
  for (const fs::path& made : {dir.path() / "data", folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    // The mask drops the file type bits that st_mode also carries. 0700 leaves reading, writing
    // and entering to the owner.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  // Nothing but the replay is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(ReadFile(folder / "game.txt"), "text");
}

TEST(ReplayShelf, TouchesOnlyPlainTextFileNamesInItsFolder) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "replays";
  // This is the file "../out.txt" would reach from the shelf's folder, so a name followed upwards
  // would show as a change in its text.
  const fs::path outside = dir.path() / "out.txt";
  WriteFile(outside, "the player's own");
  FileReplayShelf shelf(folder);
  // The length 7 keeps the zero byte and what follows it in the string. Built from the literal
  // alone it would end at "a", and the case would not test a name with a zero byte inside.
  for (const std::string& name :
       std::vector<std::string>{"../out.txt", "sub/a.txt", ".hidden.txt", "game.ini", ".txt", "",
                                "/tmp/abs.txt", std::string("a\0b.txt", 7), "txt"}) {
    std::string error;
    EXPECT_FALSE(shelf.Save(name, "x", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(shelf.Read(name).kind, StoredText::Kind::kUnreadable) << name;
    // Remove reports nothing, so its refusal shows only in the file outside still being there
    // after the loop.
    shelf.Remove(name);
  }
  EXPECT_FALSE(fs::exists(folder)) << "nothing was made for a refused name";
  EXPECT_EQ(ReadFile(outside), "the player's own");
}

TEST(ReplayShelf, ReadsNoFileBiggerThanAReplayMayBe) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "replays";
  // WriteFile makes the file and resize_file then grows it with zero bytes to the exact size, one
  // at the limit and one a byte past it. The shelf judges size here, not content: zero bytes still
  // come back as kText.
  WriteFile(folder / "whole.txt", "");
  WriteFile(folder / "big.txt", "");
  fs::resize_file(folder / "whole.txt", kMaxReplayBytes);
  fs::resize_file(folder / "big.txt", kMaxReplayBytes + 1);
  FileReplayShelf shelf(folder);
  const StoredText whole = shelf.Read("whole.txt");
  EXPECT_EQ(whole.kind, StoredText::Kind::kText);
  EXPECT_EQ(whole.text.size(), kMaxReplayBytes);
  const StoredText big = shelf.Read("big.txt");
  EXPECT_EQ(big.kind, StoredText::Kind::kUnreadable);
  EXPECT_NE(big.problem.find("is larger than"), std::string::npos) << big.problem;
  // A refused file brings no part of its text along.
  EXPECT_TRUE(big.text.empty());
}

TEST(ReplayShelf, WithoutAFolderHoldsNothingAndSavesNothing) {
  FileReplayShelf shelf(std::nullopt);
  EXPECT_TRUE(shelf.List().empty());
  // Having no folder counts as the replay missing, not as unreadable, which is kept for refused
  // names and files too big.
  EXPECT_EQ(shelf.Read("game.txt").kind, StoredText::Kind::kMissing);
  std::string error;
  EXPECT_FALSE(shelf.Save("game.txt", "x", error));
  EXPECT_EQ(error, "neither XDG_DATA_HOME nor HOME names an absolute folder");
  shelf.Remove("game.txt");
}

TEST(ReplayShelf, AMissingFolderListsNothing) {
  test::TempDir dir;
  FileReplayShelf shelf(dir.path() / "none");
  EXPECT_TRUE(shelf.List().empty());
  EXPECT_EQ(shelf.Read("game.txt").kind, StoredText::Kind::kMissing);
}

}  // namespace
}  // namespace quillox
