// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the game carries: every letter it can show has a glyph and a width, every text sits in
// whole cells of one height, and centring measures as the window's font did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/label_font.h"
#include "media/utf8.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;

// The non-ASCII letters inside the string literals of the game's sources: the texts of
// core/texts.h, the help pages, and any that a screen spells out itself.
std::set<char32_t> LettersOfTheGamesTexts() {
  std::set<char32_t> letters;
  const std::regex literal(R"("([^"\\]|\\.)*")");
  for (const char* folder : {"app", "core", "playfield", "screens", "media", "sprites"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLOX_SOURCE_DIR) / folder)) {
      std::ifstream in(entry.path());
      std::stringstream source;
      source << in.rdbuf();
      const std::string text = source.str();
      for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
        for (char32_t c : DecodeUtf8(m->str()))
          letters.insert(c);
      }
    }
  }
  return letters;
}

TEST(CanvasFont, HasEveryLetterTheGameShowsOrAPlayerTypes) {
  std::set<char32_t> letters = LettersOfTheGamesTexts();
  for (char32_t c = 0x20; c < 0x7F; ++c)
    letters.insert(c);
  for (char32_t c : DecodeUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"))
    letters.insert(c);
  ASSERT_GT(letters.size(), 120u);
  for (char32_t c : letters) {
    if (c < 0x20) continue;  // escapes such as \n, never drawn
    EXPECT_TRUE(CanvasFont::BuiltIn().Has(c)) << "no glyph for U+" << std::hex << unsigned(c);
    EXPECT_TRUE(LabelFont::BuiltIn().Has(c)) << "no width for U+" << std::hex << unsigned(c);
  }
  EXPECT_TRUE(CanvasFont::BuiltIn().Has(kReplacementCharacter));
}

TEST(CanvasFont, LettersAreDistinctAndInked) {
  const CanvasFont& font = CanvasFont::BuiltIn();
  using Rows = std::array<uint8_t, kGlyphHeight>;
  std::set<Rows> seen;
  for (char32_t c = 0x21; c < 0x7F; ++c) {
    const Rows& rows = font.Find(c).rows;
    EXPECT_NE(rows, Rows{}) << char(c) << " has no ink";
    EXPECT_TRUE(seen.insert(rows).second) << char(c) << " looks like another letter";
  }
}

// The letters and digits a player reads or types, with every Czech letter.
std::vector<char32_t> LettersAndDigits() {
  std::vector<char32_t> letters = DecodeUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  for (char32_t c = 'A'; c <= 'Z'; ++c)
    letters.insert(letters.end(), {c, c + 0x20});
  for (char32_t c = '0'; c <= '9'; ++c)
    letters.push_back(c);
  return letters;
}

TEST(CanvasFont, NeighbouringLettersNeverTouch) {
  // Every glyph leaves its last column blank, so two letters side by side keep a pixel apart,
  // on the highlight as much as on the dark.
  const CanvasFont& font = CanvasFont::BuiltIn();
  std::vector<char32_t> all;
  for (char32_t c = 0x21; c < 0x7F; ++c)
    all.push_back(c);
  for (char32_t c = 0xA1; c < 0x180; ++c)
    all.push_back(c);
  all.push_back(kReplacementCharacter);
  for (char32_t c : all) {
    ASSERT_TRUE(font.Has(c));
    for (int y = 0; y < kGlyphHeight; ++y)
      EXPECT_FALSE(font.Find(c).Ink(kGlyphWidth - 1, y)) << "U+" << std::hex << unsigned(c);
  }
}

TEST(CanvasFont, EveryLetterAndDigitLooksDifferent) {
  const CanvasFont& font = CanvasFont::BuiltIn();
  using Rows = std::array<uint8_t, kGlyphHeight>;
  std::map<Rows, char32_t> seen;
  for (char32_t c : LettersAndDigits()) {
    const auto [other, added] = seen.emplace(font.Find(c).rows, c);
    EXPECT_TRUE(added) << "U+" << std::hex << unsigned(c) << " looks like U+"
                       << unsigned(other->second);
  }
}

TEST(CanvasFont, AccentsStayApart) {
  // The marks that tell these letters apart keep their shapes: two dots against a bar, a caron
  // against an acute, a ring against an acute.
  const CanvasFont& font = CanvasFont::BuiltIn();
  for (const char* pair : {"ÄĀ", "ÄÁ", "ČĆ", "ŮÚ", "ůú", "äā", "čć", "ěé", "ŘŔ", "ŠŚ", "ŽŹ"}) {
    const std::vector<char32_t> letters = DecodeUtf8(pair);
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_NE(font.Find(letters[0]).rows, font.Find(letters[1]).rows) << pair;
  }
}

TEST(CanvasFont, ReadsOnlyWellFormedBlocks) {
  const CanvasFont font = CanvasFont::Parse(
      "# a comment\nU+0041\n" + std::string(13 * 7, '.') +  // rows run together: skipped
      "\nU+0042\n" +
      [] {
        std::string rows;
        for (int r = 0; r < kGlyphHeight; ++r)
          rows += r == 0 ? "#....#\n" : "......\n";
        return rows;
      }() +
      "U+0043\n......\n");  // cut short
  EXPECT_FALSE(font.Has('A'));
  EXPECT_FALSE(font.Has('C'));
  ASSERT_TRUE(font.Has('B'));
  EXPECT_TRUE(font.Find('B').Ink(0, 0));
  EXPECT_TRUE(font.Find('B').Ink(5, 0));
  EXPECT_FALSE(font.Find('B').Ink(1, 0));
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach) {
  const char32_t r = kReplacementCharacter;
  struct Case {
    std::string bytes;
    std::vector<char32_t> letters;
  };
  const Case cases[] = {
      {"Ač", {'A', 0x10D}},
      {"\x80"
       "A",
       {r, 'A'}},     // a stray continuation
      {"\xC4", {r}},  // cut short at the end
      {"\xC4"
       "A",
       {r, 'A'}},                   // cut short before a letter
      {"\xC0\xAF", {r, r}},         // overlong
      {"\xED\xA0\x80", {r, r, r}},  // a surrogate
      {"\xEF\xBF\xBD", {r}},        // the replacement character itself
      {"\xF0\x9F\x98\x80", {0x1F600}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeUtf8(c.bytes), c.letters) << c.bytes;
}

TEST(LabelFont, MeasuresAsTheWindowFontDid) {
  const LabelFont& font = LabelFont::BuiltIn();
  EXPECT_EQ(font.Width("NOVÁ HRA"), 64);  // as measured in the window's font
  EXPECT_EQ(font.Width(""), 0);
  // A "J" first stands out before the pen and widens the text by that pixel.
  EXPECT_EQ(font.Width("JA"), font.Width("IA") - font.Width("I") + font.Width("J"));
  // Letters without a width of their own measure as the replacement character.
  EXPECT_EQ(font.Width("\xE4\xB8\xAD"), font.Width("\xEF\xBF\xBD"));
}

class CanvasCells : public testing::Test {
 protected:
  CanvasCells() {
    for (int i = 0; i < 256; ++i)
      palette[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
    surface.fill(kBackground);
  }
  // The rectangle of pixels that `Draw` changed, as left, top, right, bottom (exclusive).
  std::array<int, 4> Changed() const {
    std::array<int, 4> box{kScreenWidth, kScreenHeight, 0, 0};
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (surface[y * kScreenWidth + x] == kBackground) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
               std::max(box[3], y + 1)};
      }
    }
    return box;
  }
  static constexpr uint8_t kBackground = 7;
  ColorTable palette{};
  ScreenPixels surface{};
  Canvas canvas{surface, palette};
};

TEST_F(CanvasCells, ASolidBoxIsTheCellsWhateverTheLetters) {
  for (const char* text : {"DEMO", "NOVÁ", "ŠÍŘ", "gypq", "...."}) {
    surface.fill(kBackground);
    canvas.brushStyle = BrushStyle::kSolid;
    canvas.brushColor = {255, 255, 255};
    canvas.fontColor = {0, 0, 0};
    canvas.DrawText(100, 50, text);
    const int letters = static_cast<int>(DecodeUtf8(text).size());
    EXPECT_EQ(Changed(), (std::array<int, 4>{100, 50, 100 + 6 * letters, 63})) << text;
  }
}

TEST_F(CanvasCells, TheBaselineIsTheSameForEveryText) {
  // "E" and "É" stand on the same row; the accent goes above, inside the cell.
  canvas.brushStyle = BrushStyle::kClear;
  canvas.fontColor = {0, 0, 0};
  canvas.DrawText(10, 20, "E");
  const auto plain = Changed();
  surface.fill(kBackground);
  canvas.DrawText(10, 20, "É");
  const auto accented = Changed();
  EXPECT_EQ(plain[3], accented[3]);
  EXPECT_LT(accented[1], plain[1]);
  EXPECT_GE(accented[1], 20);
}

TEST_F(CanvasCells, AClearBrushDrawsTheLettersOnly) {
  canvas.brushStyle = BrushStyle::kClear;
  canvas.brushColor = {255, 255, 255};
  canvas.fontColor = {0, 0, 0};
  canvas.DrawText(0, 0, "I");
  const Glyph& glyph = CanvasFont::BuiltIn().Find('I');
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x)
      EXPECT_EQ(surface[y * kScreenWidth + x], glyph.Ink(x, y) ? 0 : kBackground) << x << "," << y;
  }
}

TEST_F(CanvasCells, TextsOffThePictureAreCut) {
  canvas.DrawText(-4, -5, "AB");
  canvas.DrawText(316, 195, "CD");
  EXPECT_EQ(Changed()[0], 0);
  EXPECT_EQ(Changed()[2], kScreenWidth);
}

}  // namespace
}  // namespace quillox
