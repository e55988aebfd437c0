// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "quillox_version.h"

namespace quillox {
namespace {

using Action = CommandLine::Action;

CommandLine Parse(std::vector<const char*> words) {
  return ParseCommandLine(words);
}

// What the game's start-up is handed: the design's first-argument rule for every word that is
// not ours, and --window / --fullscreen over it.
struct GameArgumentCase {
  std::vector<const char*> words;
  const char* gameArgument;
};

class GameArgumentTest : public testing::TestWithParam<GameArgumentCase> {};

TEST_P(GameArgumentTest, ReachesTheGame) {
  const CommandLine line = Parse(GetParam().words);
  EXPECT_EQ(line.action, Action::kPlay);
  EXPECT_EQ(line.GameArgument(), GetParam().gameArgument);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, GameArgumentTest,
    testing::Values(GameArgumentCase{{}, ""}, GameArgumentCase{{"-nofullscreen"}, "-nofullscreen"},
                    GameArgumentCase{{"-NOFULLSCREEN"}, "-NOFULLSCREEN"},
                    GameArgumentCase{{"-x"}, "-x"},
                    GameArgumentCase{{"hello", "-nofullscreen"}, "hello"},
                    GameArgumentCase{{"--window"}, "-nofullscreen"},
                    GameArgumentCase{{"--fullscreen"}, ""},
                    GameArgumentCase{{"-nofullscreen", "--fullscreen"}, ""},
                    GameArgumentCase{{"-NOFULLSCREEN", "--window"}, "-nofullscreen"},
                    GameArgumentCase{{"--window", "--fullscreen"}, ""},
                    GameArgumentCase{{"--scale", "3", "-nofullscreen"}, "-nofullscreen"}));

// Help and the version answer at once, wherever they stand.
TEST(CommandLine, HelpAndVersionStopBeforePlaying) {
  EXPECT_EQ(Parse({"-h"}).action, Action::kHelp);
  EXPECT_EQ(Parse({"--help"}).action, Action::kHelp);
  EXPECT_EQ(Parse({"-nofullscreen", "--help"}).action, Action::kHelp);
  EXPECT_EQ(Parse({"--version"}).action, Action::kVersion);
  EXPECT_EQ(Parse({"--window", "--version", "--bogus"}).action, Action::kVersion);
}

struct ScaleCase {
  std::vector<const char*> words;
  std::optional<int> scale;  // nullopt: refused
};

class ScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, IsAWholeNumberFromOneToSixteen) {
  const CommandLine line = Parse(GetParam().words);
  if (GetParam().scale) {
    EXPECT_EQ(line.action, Action::kPlay);
    EXPECT_EQ(line.scale, GetParam().scale);
  } else {
    EXPECT_EQ(line.action, Action::kUsageError);
    EXPECT_NE(line.error.find("--scale"), std::string::npos) << line.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ScaleTest,
    testing::Values(
        ScaleCase{{"--scale", "1"}, 1}, ScaleCase{{"--scale", "16"}, 16},
        ScaleCase{{"--scale=4"}, 4}, ScaleCase{{"--scale", "2", "--scale", "5"}, 5},
        ScaleCase{{"--scale", "0"}, std::nullopt}, ScaleCase{{"--scale", "17"}, std::nullopt},
        ScaleCase{{"--scale", "-2"}, std::nullopt}, ScaleCase{{"--scale", "3x"}, std::nullopt},
        ScaleCase{{"--scale", ""}, std::nullopt}, ScaleCase{{"--scale="}, std::nullopt},
        ScaleCase{{"--scale", "99999999999"}, std::nullopt}, ScaleCase{{"--scale"}, std::nullopt}));

TEST(CommandLine, NoScaleUnlessAsked) {
  EXPECT_FALSE(Parse({"-nofullscreen"}).scale.has_value());
}

TEST(CommandLine, AnyOtherDoubleDashWordIsAnUnknownOption) {
  for (const char* word : {"--nofullscreen", "--Window", "--", "--help=yes", "--versions"}) {
    const CommandLine line = Parse({"-nofullscreen", word});
    EXPECT_EQ(line.action, Action::kUsageError) << word;
    EXPECT_NE(line.error.find(word), std::string::npos) << line.error;
  }
}

TEST(CommandLine, TheTextsNameEveryOptionAndTheVersion) {
  const std::string usage = UsageText();
  for (const char* option :
       {"--help", "--version", "--window", "--fullscreen", "--scale N", "-nofullscreen"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(VersionText().find("quillox " + std::string(kVersion) + "\n"), 0u);
}

}  // namespace
}  // namespace quillox
