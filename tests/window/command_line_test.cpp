// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "quillox_version.h"

namespace quillox {
namespace {

using Action = CommandLine::Action;

// Takes the words without a program name, as a vector by value so that a test can write them as a
// braced list.
CommandLine Parse(std::vector<const char*> words) {
  return ParseCommandLine(words);
}

// A case is named by its words, the same in every build, not by its bytes.
void PrintWords(const std::vector<const char*>& words, std::ostream* out) {
  *out << "[";
  // The quotes make an empty word visible: "--scale" with an empty value prints as [ '--scale' ''
  // ].
  for (const char* word : words)
    *out << " '" << word << "'";
  *out << " ]";
}

// What the game's start-up is handed: the design's first-argument rule for every word that is
// not ours, and --window / --fullscreen over it.
struct GameArgumentCase {
  std::vector<const char*> words;
  // An empty string means that no word was left for the game and neither window option was given.
  const char* gameArgument;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type.
// Without it the case would be printed as raw bytes, pointers included.
void PrintTo(const GameArgumentCase& c, std::ostream* out) {
  PrintWords(c.words, out);
}

class GameArgumentTest : public testing::TestWithParam<GameArgumentCase> {};

TEST_P(GameArgumentTest, ReachesTheGame) {
  const CommandLine line = Parse(GetParam().words);
  EXPECT_EQ(line.action, Action::kPlay);
  EXPECT_EQ(line.GameArgument(), GetParam().gameArgument);
}

// Among the game's own words the first wins: "-x", "--", "-nofullscreen" gives "-x". A window
// option beats such a word even when it comes later, and of two window options the last counts.
// The 3 after --scale belongs to that option and is not taken for the game's first word. The first
// "--" ends the options, so a second one is an ordinary word.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, GameArgumentTest,
    testing::Values(
        GameArgumentCase{{}, ""}, GameArgumentCase{{"-nofullscreen"}, "-nofullscreen"},
        GameArgumentCase{{"-NOFULLSCREEN"}, "-NOFULLSCREEN"}, GameArgumentCase{{"-x"}, "-x"},
        GameArgumentCase{{"hello", "-nofullscreen"}, "hello"},
        GameArgumentCase{{"--window"}, "-nofullscreen"},
        // Not empty, which would leave it to the settings.
        GameArgumentCase{{"--fullscreen"}, "--fullscreen"},
        GameArgumentCase{{"-nofullscreen", "--fullscreen"}, "--fullscreen"},
        GameArgumentCase{{"-NOFULLSCREEN", "--window"}, "-nofullscreen"},
        GameArgumentCase{{"--window", "--fullscreen"}, "--fullscreen"},
        GameArgumentCase{{"--scale", "3", "-nofullscreen"}, "-nofullscreen"},
        // After "--" every word is the game's, whatever it looks like.
        GameArgumentCase{{"--", "-nofullscreen"}, "-nofullscreen"},
        GameArgumentCase{{"--", "--window"}, "--window"},
        GameArgumentCase{{"--", "--help"}, "--help"}, GameArgumentCase{{"--", "--"}, "--"},
        GameArgumentCase{{"--window", "--", "--fullscreen"}, "-nofullscreen"},
        GameArgumentCase{{"-x", "--", "-nofullscreen"}, "-x"}, GameArgumentCase{{"--"}, ""}));

// Help and the version answer at once, wherever they stand.
TEST(CommandLine, HelpAndVersionStopBeforePlaying) {
  EXPECT_EQ(Parse({"-h"}).action, Action::kHelp);
  EXPECT_EQ(Parse({"--help"}).action, Action::kHelp);
  // A game word before --help does not hide it.
  EXPECT_EQ(Parse({"-nofullscreen", "--help"}).action, Action::kHelp);
  EXPECT_EQ(Parse({"--version"}).action, Action::kVersion);
  // --bogus alone would be a usage error, but --version comes first and settles the answer before
  // it is looked at.
  EXPECT_EQ(Parse({"--window", "--version", "--bogus"}).action, Action::kVersion);
}

struct ScaleCase {
  std::vector<const char*> words;
  std::optional<int> scale;  // nullopt: refused
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
  PrintWords(c.words, out);
}

class ScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, IsAWholeNumberFromOneToSixteen) {
  const CommandLine line = Parse(GetParam().words);
  // The expected value doubles as the verdict: a number must be accepted and stored, while nullopt
  // asks for a usage error whose text names the option.
  if (GetParam().scale) {
    EXPECT_EQ(line.action, Action::kPlay);
    EXPECT_EQ(line.scale, GetParam().scale);
  } else {
    EXPECT_EQ(line.action, Action::kUsageError);
    EXPECT_NE(line.error.find("--scale"), std::string::npos) << line.error;
  }
}

// Covers both spellings, with the value as the next word or after "=", and both ends of the range
// with their neighbours 0 and 17. A repeated option takes its last value, so 2 then 5 gives 5.
// Trailing text as in "3x", an empty value and a missing one are refused, and so is 99999999999,
// which is too big for a 32-bit int and must not wrap round into the range.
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
  // Not asked has to stay distinct from any number, because ChooseWindowScale treats a missing
  // request differently from a request for 1.
  EXPECT_FALSE(Parse({"-nofullscreen"}).scale.has_value());
}

TEST(CommandLine, AnyOtherDoubleDashWordIsAnUnknownOption) {
  // Near misses of real options: one dash too many, another case, a value on an option that takes
  // none, a longer word that starts with a real name, and bare dashes. Names must therefore match
  // exactly, and the error must repeat the offending word.
  for (const char* word : {"--nofullscreen", "--Window", "--help=yes", "--versions", "---"}) {
    const CommandLine line = Parse({"-nofullscreen", word});
    EXPECT_EQ(line.action, Action::kUsageError) << word;
    EXPECT_NE(line.error.find(word), std::string::npos) << line.error;
  }
}

// --levels FILE names a pack to play and --replay FILE a replay to watch; the files themselves are
// read as the game starts.
TEST(CommandLine, LevelsAndReplayTakeAFile) {
  struct Option {
    const char* name;
    // A pointer to the member that the option fills, so one loop can check both options against
    // their own fields.
    std::string CommandLine::*file;
  };
  struct Case {
    std::vector<const char*> words;
    const char* file;  // nullptr: refused
  };
  for (const Option& option :
       {Option{"levels", &CommandLine::levels}, Option{"replay", &CommandLine::replay}}) {
    const std::string name = std::string("--") + option.name;
    // Kept in named strings because the cases hold bare pointers from c_str(), which would dangle
    // if the joined text were a temporary.
    const std::string joined = name + "=/tmp/a b.txt";
    const std::string empty = name + "=";
    // The word after the option is its file whatever it looks like, so "--window" there is a file
    // name and not a window option. A space inside the name is kept. After "--" the option is not
    // recognised and the field stays empty, whereas an option without a name, or with an empty
    // one, is refused.
    for (const Case& c : {Case{{}, ""}, Case{{name.c_str(), "mine.txt"}, "mine.txt"},
                          Case{{joined.c_str(), "-nofullscreen"}, "/tmp/a b.txt"},
                          Case{{name.c_str(), "--window"}, "--window"},
                          Case{{"--", name.c_str(), "x.txt"}, ""}, Case{{name.c_str()}, nullptr},
                          Case{{empty.c_str()}, nullptr}, Case{{name.c_str(), ""}, nullptr}}) {
      const CommandLine line = Parse(c.words);
      const std::string words = testing::PrintToString(c.words);
      if (c.file == nullptr) {
        EXPECT_EQ(line.action, Action::kUsageError) << words;
        // The error must name the option at fault, so a message about --levels would not do for
        // --replay.
        EXPECT_NE(line.error.find(name), std::string::npos) << line.error;
      } else {
        EXPECT_EQ(line.action, Action::kPlay) << words;
        EXPECT_EQ(line.*option.file, c.file) << words;
      }
    }
  }
}

// --language CODE chooses this run's language; the game reads the code as a desktop's locale.
TEST(CommandLine, LanguageTakesACode) {
  struct Case {
    std::vector<const char*> words;
    const char* language;  // nullptr: refused
  };
  // The code is stored as written, with its region and encoding, and the last of two wins: "de"
  // then "cs" gives "cs". Leaving the option out gives an empty string and still plays, but giving
  // it without a code is refused.
  for (const Case& c : {Case{{}, ""}, Case{{"--language", "de"}, "de"},
                        Case{{"--language=en_GB.UTF-8", "-nofullscreen"}, "en_GB.UTF-8"},
                        Case{{"--language", "de", "--language", "cs"}, "cs"},
                        Case{{"--", "--language", "de"}, ""}, Case{{"--language"}, nullptr},
                        Case{{"--language="}, nullptr}, Case{{"--language", ""}, nullptr}}) {
    const CommandLine line = Parse(c.words);
    const std::string words = testing::PrintToString(c.words);
    if (c.language == nullptr) {
      EXPECT_EQ(line.action, Action::kUsageError) << words;
      EXPECT_NE(line.error.find("--language"), std::string::npos) << line.error;
    } else {
      EXPECT_EQ(line.action, Action::kPlay) << words;
      EXPECT_EQ(line.language, c.language) << words;
    }
  }
  // "de" is used up as the option's value; otherwise it would be the first word and reach the game
  // in place of -nofullscreen.
  EXPECT_EQ(Parse({"--language", "de", "-nofullscreen"}).GameArgument(), "-nofullscreen");
}

// --aspect 4:3|square: this run's look; nothing else is taken.
TEST(CommandLine, AspectIsFourThreeOrSquare) {
  struct Case {
    std::vector<const char*> words;
    std::optional<PictureAspect> aspect;
    // Needs its own flag, since an empty aspect is also the right result when the option was not
    // given.
    bool refused;
  };
  // The value must match as a whole, so "4:3x" is refused although it starts with a valid one.
  // When the option is repeated, the last value holds.
  for (const Case& c : {
           Case{{}, std::nullopt, false},
           Case{{"--aspect", "4:3"}, PictureAspect::kFourThree, false},
           Case{{"--aspect=square", "-nofullscreen"}, PictureAspect::kSquarePixels, false},
           Case{{"--aspect", "4:3", "--aspect", "square"}, PictureAspect::kSquarePixels, false},
           Case{{"--", "--aspect", "4:3"}, std::nullopt, false},
           Case{{"--aspect", "16:10"}, std::nullopt, true},
           Case{{"--aspect", "4:3x"}, std::nullopt, true},
           Case{{"--aspect="}, std::nullopt, true},
           Case{{"--aspect"}, std::nullopt, true},
       }) {
    const CommandLine line = Parse(c.words);
    const std::string words = testing::PrintToString(c.words);
    if (c.refused) {
      EXPECT_EQ(line.action, Action::kUsageError) << words;
      EXPECT_NE(line.error.find("--aspect"), std::string::npos) << line.error;
    } else {
      EXPECT_EQ(line.action, Action::kPlay) << words;
      EXPECT_EQ(line.aspect, c.aspect) << words;
    }
  }
  // The message quotes the value that was refused, besides naming the option.
  EXPECT_NE(Parse({"--aspect", "16:10"}).error.find("'16:10'"), std::string::npos);
}

TEST(CommandLine, OptionsAfterTheEndOfOptionsAreNotOurs) {
  // Each of these words would act differently before "--": the first would set a scale, the second
  // would be a usage error and the third would stop the game from starting.
  EXPECT_FALSE(Parse({"--", "--scale", "3"}).scale.has_value());
  EXPECT_EQ(Parse({"--", "--bogus"}).action, Action::kPlay);
  EXPECT_EQ(Parse({"--", "--version"}).action, Action::kPlay);
}

// The factor a new window starts at on a desktop whose usable area is `width` × `height`: the
// largest that fits unless --scale asked for one, and a --scale that does not fit brought down
// to the largest that does, with a note saying so.
struct FitCase {
  std::optional<int> asked;
  int width, height;
  int scale;
  // True when the request had to be lowered, which is when a note is expected.
  bool noted;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << "scale " << (c.asked ? std::to_string(*c.asked) : "unasked") << " on " << c.width << "x"
       << c.height;
}

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, TheWindowFitsTheDesktop) {
  const FitCase& c = GetParam();
  const WindowScaleChoice choice = ChooseWindowScale(c.asked, c.width, c.height);
  EXPECT_EQ(choice.scale, c.scale);
  // Returning here also protects the lines below, which read the requested factor and may do so
  // just because a noted case has one.
  if (!c.noted) {
    EXPECT_EQ(choice.note, "");
    return;
  }
  // One line, naming what was asked and what the window got.
  EXPECT_EQ(choice.note.find('\n'), std::string::npos) << choice.note;
  EXPECT_NE(choice.note.find("--scale " + std::to_string(*c.asked)), std::string::npos)
      << choice.note;
  EXPECT_NE(choice.note.find(std::to_string(c.scale)), std::string::npos) << choice.note;
}

// On 1920x1080 the largest factor that fits is 4: unasked gives 4, a request for 2 stays at 2
// instead of growing, and 5 or 16 comes down to 4 with a note. A request for 16, the parser's
// upper limit, passes without a note on 5200x3300. On 320x200 the result is 1, asked or not.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, FitTest,
    testing::Values(FitCase{std::nullopt, 1920, 1080, 4, false},
                    FitCase{std::nullopt, 1280, 800, 3, false},
                    FitCase{std::nullopt, 320, 200, 1, false}, FitCase{2, 1920, 1080, 2, false},
                    FitCase{4, 1920, 1080, 4, false}, FitCase{5, 1920, 1080, 4, true},
                    FitCase{16, 1920, 1080, 4, true}, FitCase{16, 3840, 2160, 10, true},
                    FitCase{16, 5200, 3300, 16, false}, FitCase{4, 1024, 768, 3, true},
                    FitCase{2, 640, 480, 1, true}, FitCase{1, 320, 200, 1, false}));

TEST(CommandLine, TheTextsNameEveryOptionAndTheVersion) {
  const std::string usage = UsageText();
  // The searches include the value's placeholder where there is one, so the usage text must show
  // what an option takes. The spaces around the bare "--" keep it from matching the start of a
  // longer option.
  for (const char* option :
       {"--help", "--version", "--window", "--fullscreen", "--scale N", "--language CODE",
        "--aspect 4:3|square", "--levels FILE", "-nofullscreen", "  --  "}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // Position 0 means the text begins with this line, and the newline in the search makes the
  // version end there, so extra characters after the number would fail.
  EXPECT_EQ(VersionText().find("quillox " + std::string(kVersion) + "\n"), 0u);
}

}  // namespace
}  // namespace quillox
