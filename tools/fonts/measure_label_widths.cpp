// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the window's font, the one the design centres its texts in, through fontconfig's match
// for "MS Sans Serif" at a 12-pixel height, exactly as the game measured it before it carried its
// own fonts; and checks that the committed table gives the same widths.
//
//   measure_label_widths OUTPUT.txt   writes the table (assets/fonts/label_widths.txt)
//   measure_label_widths --check      compares the game's widths with the font's, for every text
//                                     the game centres and many made-up ones
//
// The width of a text in that font is not the sum of its letters' advances: a letter whose ink
// stands out before the pen (a "J" at the start) or past it (an "f" at the end) widens it. The
// table keeps each letter's advance and ink extent, and the run below checks that this model
// gives the font's own width for every string tried.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/texts.h"
#include "media/label_font.h"
#include "media/language.h"
#include "media/utf8.h"
#include "playfield/bonus.h"
#include "screens/help_text.h"

namespace {

// The letters the table covers: ASCII, Latin-1 and Latin Extended-A (every Czech letter and those
// of the neighbouring languages a player's name may hold), and the replacement character that
// stands for anything else.
std::vector<char32_t> CoveredLetters() {
  std::vector<char32_t> letters;
  for (char32_t c = 0x20; c < 0x7F; ++c)
    letters.push_back(c);
  for (char32_t c = 0xA0; c < 0x180; ++c)
    letters.push_back(c);
  letters.push_back(0xFFFD);
  return letters;
}

std::string MatchedFile(const char* pattern) {
  std::string file;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult status = FcResultNoMatch;
  if (FcPattern* found = FcFontMatch(nullptr, wanted, &status)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &name) == FcResultMatch)
      file = reinterpret_cast<const char*>(name);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(wanted);
  return file;
}

class WindowFont {
 public:
  WindowFont() {
    TTF_Init();
    const std::string file = MatchedFile("MS Sans Serif:weight=regular");
    // A 12-pixel character height: 9 points at 96 dpi.
    font_ = file.empty() ? nullptr : TTF_OpenFontDPI(file.c_str(), 9, 96, 96);
    if (font_ != nullptr) std::cerr << "measuring " << file << "\n";
  }
  ~WindowFont() {
    if (font_ != nullptr) TTF_CloseFont(font_);
    TTF_Quit();
  }
  bool Open() const { return font_ != nullptr; }
  int Width(const std::string& utf8) const {
    int width = 0;
    if (!utf8.empty()) TTF_SizeUTF8(font_, utf8.c_str(), &width, nullptr);
    return width;
  }
  quillox::LabelMetrics Metrics(char32_t c) const {
    quillox::LabelMetrics m;
    // A letter that the shaper leaves out (the soft hyphen) takes no room at all.
    if (Width(quillox::EncodeUtf8(c)) == 0) return m;
    TTF_GlyphMetrics32(font_, c, &m.inkLeft, &m.inkRight, nullptr, nullptr, &m.advance);
    return m;
  }

 private:
  TTF_Font* font_ = nullptr;
};

// Made-up texts of up to 20 letters drawn from `letters`, the same every run.
std::vector<std::string> MadeUpTexts(const std::vector<char32_t>& letters, int count) {
  std::mt19937 random(11);
  std::vector<std::string> texts;
  for (int t = 0; t < count; ++t) {
    std::string text;
    for (int n = 1 + static_cast<int>(random() % 20); n > 0; --n)
      text += quillox::EncodeUtf8(letters[random() % letters.size()]);
    texts.push_back(text);
  }
  return texts;
}

// Every text the game centres, in every language it speaks, with the numbers and names it fills
// in.
std::vector<std::string> CentredTexts() {
  namespace text = quillox::text;
  std::vector<std::string> texts;
  for (const std::string& code : quillox::Language::Codes()) {
    const quillox::Language language = quillox::Language::Named(code);
    auto s = [&](const quillox::Message& m) { return std::string(language.Tr(m)); };
    for (const auto& line : text::kMenuLines)
      texts.push_back(s(line));
    for (const auto& device : text::kControlDevices)
      texts.push_back(s(text::kControlLabel) + s(device));
    texts.push_back(s(text::kControlLabel));
    for (const auto& speed : text::kGameSpeeds)
      texts.push_back(s(text::kSpeedLabel) + s(speed));
    texts.push_back(s(text::kSpeedLabel));
    texts.push_back(s(text::kSoundsLabel) + s(text::kYes));
    texts.push_back(s(text::kSoundsLabel) + s(text::kNo));
    texts.push_back(s(text::kLanguageLabel) + s(text::kAutomaticLanguage));
    for (const std::string& other : quillox::Language::Codes()) {
      texts.push_back(s(text::kLanguageLabel) +
                      std::string(quillox::Language::Named(other).Tr(text::kOwnLanguageName)));
    }
    for (const char* number : {"0", "1", "2", "9", "10", "50", "255", "1000", "99999", "-1"}) {
      for (const auto& label : text::kHiddenSettingLabels)
        texts.push_back(s(label) + number);
      texts.push_back(s(text::kScore) + number);
      texts.push_back(s(text::kLevel) + number);
      texts.push_back(s(text::kBallsLeft) + number);
    }
    for (const quillox::BonusEffects& bonus : quillox::BonusTable())
      texts.push_back(s(text::kBonus) + s(bonus.name));
    for (const auto& plain : {text::kPressEsc, text::kHighScoresTitle, text::kNamePrompt,
                              text::kDemo, text::kPaused, text::kGameOver, text::kGameCompleted})
      texts.push_back(s(plain));
    // The help pages are drawn at a fixed X, but their words are the game's too.
    for (const quillox::Message& page : quillox::kHelpPages) {
      for (const quillox::HelpLine& line : quillox::HelpPageLines(language.Tr(page)))
        texts.push_back(std::string(line.text));
    }
  }
  for (const char* name : {"", "ANONYM", "E2E", "JAN 7", "WWWWWWWWWWWWWW", "ŽLUŤOUČKÝ KŮŇ"})
    texts.push_back(std::string(name) + std::string(text::kNameCursor));
  return texts;
}

int Write(const WindowFont& font, const char* path) {
  const std::vector<char32_t> letters = CoveredLetters();
  std::string table =
      "# The window's font as the design centres texts in it: fontconfig's match for\n"
      "# \"MS Sans Serif\" (DejaVu Sans Book 2.37 on Debian 12) at a 12-pixel height, through\n"
      "# SDL2_ttf 2.20. Written by tools/fonts/measure_label_widths; do not edit.\n"
      "# Code point, advance, ink's left and right edge from the pen, in pixels.\n";
  std::vector<quillox::LabelMetrics> metrics;
  for (char32_t c : letters) {
    const quillox::LabelMetrics m = font.Metrics(c);
    char line[64];
    std::snprintf(line, sizeof line, "U+%04X %d %d %d\n", static_cast<unsigned>(c), m.advance,
                  m.inkLeft, m.inkRight);
    table += line;
  }
  // The table must give the font's own width before it is kept.
  const quillox::LabelFont measured = quillox::LabelFont::Parse(table);
  int wrong = 0;
  for (const std::string& text : MadeUpTexts(letters, 100000)) {
    if (measured.Width(text) != font.Width(text) && ++wrong <= 10)
      std::cerr << "\"" << text << "\": " << measured.Width(text) << " against " << font.Width(text)
                << "\n";
  }
  if (wrong > 0) {
    std::cerr << wrong << " made-up texts measure differently\n";
    return 1;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << table;
  return out ? 0 : 1;
}

int Check(const WindowFont& font) {
  const quillox::LabelFont& carried = quillox::LabelFont::BuiltIn();
  std::vector<std::string> texts = CentredTexts();
  const std::vector<std::string> madeUp = MadeUpTexts(CoveredLetters(), 20000);
  texts.insert(texts.end(), madeUp.begin(), madeUp.end());
  int wrong = 0;
  for (const std::string& text : texts) {
    if (carried.Width(text) != font.Width(text) && ++wrong <= 10)
      std::cerr << "\"" << text << "\": the game says " << carried.Width(text) << ", the font "
                << font.Width(text) << "\n";
  }
  std::cout << texts.size() << " texts, " << wrong << " measured differently\n";
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: measure_label_widths OUTPUT.txt | --check\n";
    return 2;
  }
  const WindowFont font;
  if (!font.Open()) {
    std::cerr << "measure_label_widths: no font matches \"MS Sans Serif\"\n";
    return 1;
  }
  return std::string_view(argv[1]) == "--check" ? Check(font) : Write(font, argv[1]);
}
