// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/player_data_files.h"

#include <gtest/gtest.h>

#include "frontends/common/file_level_shelf.h"
#include "frontends/common/file_replay_shelf.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;

// Checks where the player's levels and replays are kept and which file names are accepted there.
// Both folder functions get the two variables as arguments, so the result does not depend on the
// environment the tests run in. A relative path counts as unset: the data folder then falls back
// to home, and without an absolute home there is no folder at all.
TEST(PlayerDataFiles, TheFoldersFollowXdgDataHomeThenHome) {
  struct Case {
    const char* data;
    const char* home;
    std::optional<fs::path> levels, replays;
  };
  for (const Case& c : {
           Case{"/d", "/h", fs::path("/d/Quillox/levels"), fs::path("/d/Quillox/replays")},
           Case{nullptr, "/h", fs::path("/h/.local/share/Quillox/levels"),
                fs::path("/h/.local/share/Quillox/replays")},
           Case{"relative", "/h", fs::path("/h/.local/share/Quillox/levels"),
                fs::path("/h/.local/share/Quillox/replays")},
           Case{"", nullptr, std::nullopt, std::nullopt},
           Case{nullptr, "also/relative", std::nullopt, std::nullopt},
       }) {
    // A std::string must not be built from a null pointer, so an unset variable gets a word of its
    // own in the failure message.
    const std::string asked =
        std::string(c.data ? c.data : "unset") + " " + (c.home ? c.home : "unset");
    EXPECT_EQ(PlayerLevelsFolderFrom(c.data, c.home), c.levels) << asked;
    EXPECT_EQ(PlayerReplaysFolderFrom(c.data, c.home), c.replays) << asked;
  }
}

TEST(PlayerDataFiles, OnlyAPlainTextFileNameStaysInItsFolder) {
  for (const char* plain : {"mine.txt", "replay-000001.txt", "a b.txt", "x.y.txt"})
    EXPECT_TRUE(PlainTextFileName(plain)) << plain;
  // The last name is given its length of 8 so that the NUL stays inside it; without the length the
  // view would end at "nul".
  for (const std::string_view refused :
       {std::string_view("../out.txt"), std::string_view("sub/a.txt"),
        std::string_view(".hidden.txt"), std::string_view("mine.ini"), std::string_view(".txt"),
        std::string_view(""), std::string_view("/tmp/abs.txt"), std::string_view("nul\0.txt", 8)}) {
    EXPECT_FALSE(PlainTextFileName(refused)) << refused;
  }
}

}  // namespace
}  // namespace quillox
