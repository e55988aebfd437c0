// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every language the game speaks fits where it is drawn and has its letters in
// both fonts: the canvas font it is drawn in and the label widths it is centred by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/layout.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/label_font.h"
#include "media/language.h"
#include "media/utf8.h"
#include "platform/api/color.h"
#include "playfield/bonus.h"
#include "playfield/level_loader.h"
#include "screens/help_text.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// The help page's text starts at X 95 and must end inside the page's frame.
constexpr int kHelpTextX = 95;
constexpr int kHelpTextRight = 290;

int DrawnWidth(std::string_view text) {
  return kGlyphWidth * static_cast<int>(LetterCount(text));
}

// The letters of `text` that either font lacks.
std::string MissingLetters(std::string_view text) {
  std::string missing;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == '\n') continue;
    if (!CanvasFont::BuiltIn().Has(c) || !LabelFont::BuiltIn().Has(c)) missing += EncodeUtf8(c);
  }
  return missing;
}

// Where a centred text must stay: the picture, from its box's blank column on, or the play
// field between its walls for the texts over play.
struct Room {
  int left, right;
};
constexpr Room kPicture{1, kScreenWidth};
constexpr Room kPlayField{static_cast<int>(kFieldLeft), static_cast<int>(kFieldRight)};

void ExpectCentredFits(std::string_view code, const std::string& text, Room room = kPicture) {
  const int x = Canvas().CenterX(text);
  EXPECT_GE(x, room.left) << code << ": \"" << text << "\" starts left of its room";
  EXPECT_LE(x + DrawnWidth(text), room.right) << code << ": \"" << text << "\" runs off its room";
}

struct Centred {
  std::string text;
  Room room;
};

// Every text the game centres, as it puts them together: each label with each of its values,
// and the numbers at their widest.
std::vector<Centred> CentredTexts(const Language& language) {
  const auto tr = [&](const Message& m) { return std::string(language.Tr(m)); };
  std::vector<Centred> texts;
  const auto screen = [&](std::string text) { texts.push_back({std::move(text), kPicture}); };
  const auto play = [&](std::string text) { texts.push_back({std::move(text), kPlayField}); };
  for (const Message& line : text::kMenuLines)
    screen(tr(line));
  for (const Message& device : text::kControlDevices)
    screen(tr(text::kControlLabel) + tr(device));
  for (const Message& speed : text::kGameSpeeds)
    screen(tr(text::kSpeedLabel) + tr(speed));
  for (const Message& value : {text::kYes, text::kNo})
    screen(tr(text::kSoundsLabel) + tr(value));
  screen(tr(text::kLanguageLabel) + tr(text::kAutomaticLanguage));
  for (const std::string& code : Language::Codes())
    screen(tr(text::kLanguageLabel) +
           std::string(Language::Named(code).Tr(text::kOwnLanguageName)));
  for (const Message& label : text::kHiddenSettingLabels)
    screen(tr(label) + "-2147483648");
  for (const Message& plain : {text::kPressEsc, text::kHighScoresTitle})
    screen(tr(plain));
  // The score line stands on the wall above the field.
  screen(tr(text::kScore) + "-2147483648");
  for (const BonusEffects& bonus : BonusTable())
    play(tr(text::kBonus) + tr(bonus.name));
  play(tr(text::kLevel) + "65535");
  play(tr(text::kBallsLeft) + "-2147483648");
  play("WWWWWWWWWWWWWW" + std::string(text::kNameCursor));
  for (const Message& plain :
       {text::kNamePrompt, text::kDemo, text::kPaused, text::kGameOver, text::kGameCompleted})
    play(tr(plain));
  return texts;
}

class EveryLanguage : public testing::TestWithParam<std::string> {
 protected:
  Language language_ = Language::Named(GetParam());
};

// Every text the catalogues translate, in the language under test: Czech has no catalogue, and
// its texts are the others' originals.
std::vector<std::pair<Message, std::string_view>> EveryText(const Language& language) {
  std::vector<std::pair<Message, std::string_view>> texts;
  const Language english = Language::Named("en");
  if (english.Catalogue() == nullptr) return texts;
  for (const auto& [message, translation] : english.Catalogue()->Entries())
    texts.emplace_back(message, language.Tr(message));
  return texts;
}

TEST_P(EveryLanguage, EveryTextHasItsLettersInBothFonts) {
  const auto texts = EveryText(language_);
  ASSERT_FALSE(texts.empty());
  for (const auto& [message, text] : texts)
    EXPECT_EQ(MissingLetters(text), "") << GetParam() << ": \"" << text << "\"";
}

TEST_P(EveryLanguage, EveryCentredTextFitsThePictureOrThePlayField) {
  for (const Centred& centred : CentredTexts(language_))
    ExpectCentredFits(GetParam(), centred.text, centred.room);
}

TEST_P(EveryLanguage, EveryHelpPageFitsItsLinesAndWidth) {
  for (int page = 1; page <= kHelpPageCount; ++page) {
    const std::string_view text = language_.Tr(kHelpPages[page - 1]);
    const std::vector<HelpLine> lines = HelpPageLines(text);
    ASSERT_FALSE(lines.empty()) << GetParam() << ": page " << page << " is empty";
    EXPECT_LT(lines.back().slot, kHelpPageLines)
        << GetParam() << ": page " << page << " has more than " << kHelpPageLines << " lines";
    for (const HelpLine& line : lines) {
      EXPECT_LE(LetterCount(line.text), kHelpLineLetters)
          << GetParam() << ": page " << page << ", \"" << line.text << "\"";
      EXPECT_LE(kHelpTextX + DrawnWidth(line.text), kHelpTextRight)
          << GetParam() << ": page " << page << ", \"" << line.text << "\"";
    }
  }
}

TEST_P(EveryLanguage, EveryTextButTheHelpPagesIsOneLineThePictureHolds) {
  for (const auto& [message, text] : EveryText(language_)) {
    if (message.context == kHelpPages[0].context) continue;
    EXPECT_EQ(text.find('\n'), std::string_view::npos)
        << GetParam() << ": \"" << text << "\" is drawn on one line";
    // The window's caption and the error boxes are not drawn in the picture.
    if (message.czech == text::kInactiveCaptionSuffix.czech) continue;
    if (message.czech == text::kNoFont.czech || message.czech == text::kResolution.czech) continue;
    EXPECT_LE(DrawnWidth(text), kScreenWidth - 1)
        << GetParam() << ": \"" << text << "\" is wider than the picture";
  }
}

TEST_P(EveryLanguage, TheCompletionLineStandsInsideThePlayField) {
  // A game at the end of a level text of one level: the completion line over "KONEC HRY"'s
  // place, then the name entry.
  test::GameFixture fixture({.arguments = {"-nofullscreen"}, .languages = {.thisRun = GetParam()}});
  fixture.SkipLogo();
  fixture.game().OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));
  fixture.Frames(16, 2);
  Play& play = fixture.world().play;
  play.levels = LevelText(" 1\nkonec_levelu\nkonec_hry\n");
  play.counters.levelLine = 0;
  LoadLevel(play, 1);
  LoadLevel(play, 0);
  ASSERT_TRUE(fixture.world().flags.gameCompleted);
  fixture.Frames(16);
  const std::string completed(language_.Tr(text::kGameCompleted));
  const auto drawn = fixture.game().display.LastCanvas().Drawn();
  const auto line = std::find_if(drawn.begin(), drawn.end(),
                                 [&](const DrawnText& t) { return t.text == completed; });
  ASSERT_NE(line, drawn.end()) << GetParam() << ": no \"" << completed << "\"";
  EXPECT_EQ(line->y, 62);
  EXPECT_EQ(line->x, Canvas().CenterX(completed));
  ExpectCentredFits(GetParam(), completed, kPlayField);
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage,
                         testing::ValuesIn(std::vector<std::string>(Language::Codes().begin(),
                                                                    Language::Codes().end())),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quillox
