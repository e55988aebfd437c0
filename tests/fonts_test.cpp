// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the game carries: every letter it can show has a glyph and a width, every text sits in
// whole cells of one height, and centring measures as the window's font did.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/frame_picture.h"
#include "media/label_font.h"
#include "media/palette.h"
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
  for (char32_t c : DecodeUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽäöüßÄÖÜ"))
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

// The letters of Czech, English and German with marks, each beside its letter without one.
// (ď and ť are left out: their caron rides on the ascender, which it shortens.)
constexpr const char* kMarkedLetters[] = {"ÁA", "ČC", "ĎD", "ÉE", "ĚE", "ÍI", "ŇN", "ÓO", "ŘR",
                                          "ŠS", "ŤT", "ÚU", "ŮU", "ÝY", "ŽZ", "ÄA", "ÖO", "ÜU",
                                          "áa", "čc", "ée", "ěe", "íı", "ňn", "óo", "řr", "šs",
                                          "úu", "ůu", "ýy", "žz", "äa", "öo", "üu"};

// The plain letters and digits a player reads or types, and the ones with marks.
std::vector<char32_t> PlainLettersAndDigits() {
  std::vector<char32_t> letters = {U'ß'};
  for (char32_t c = 'A'; c <= 'Z'; ++c)
    letters.insert(letters.end(), {c, c + 0x20});
  for (char32_t c = '0'; c <= '9'; ++c)
    letters.push_back(c);
  return letters;
}
std::vector<char32_t> MarkedLetters() {
  std::vector<char32_t> letters;
  for (const char* pair : kMarkedLetters)
    letters.push_back(DecodeUtf8(pair)[0]);
  return letters;
}

int PixelsApart(char32_t a, char32_t b) {
  const Glyph& one = CanvasFont::BuiltIn().Find(a);
  const Glyph& other = CanvasFont::BuiltIn().Find(b);
  int apart = 0;
  for (int y = 0; y < kGlyphHeight; ++y)
    apart += std::popcount(static_cast<unsigned>(one.rows[y] ^ other.rows[y]));
  return apart;
}

int Ink(char32_t c) {
  return PixelsApart(c, ' ');
}

int FirstInkRow(char32_t c) {
  const Glyph& glyph = CanvasFont::BuiltIn().Find(c);
  int y = 0;
  while (y < kGlyphHeight && glyph.rows[y] == 0)
    ++y;
  return y;
}

std::string Name(char32_t c) {
  return EncodeUtf8(c);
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

TEST(CanvasFont, EveryLetterIsToldApartAtOneToOne) {
  // A pixel or two of difference is lost at 1×, where B read as D and O as U: plain letters and
  // digits differ in three pixels at least. A letter with a mark differs from every other at least
  // by its mark, which is two pixels between an acute and a caron or a dot.
  const std::vector<char32_t> plain = PlainLettersAndDigits();
  std::vector<char32_t> all = plain;
  for (char32_t c : MarkedLetters())
    all.push_back(c);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const int least = j < plain.size() ? 3 : 2;
      EXPECT_GE(PixelsApart(all[i], all[j]), least) << Name(all[i]) << " and " << Name(all[j]);
    }
  }
  // Players read "pomocí" as "pamací" when o and a were four pixels apart, all inside the bowl.
  EXPECT_GE(PixelsApart('o', 'a'), 6);
}

TEST(CanvasFont, MarkedLettersKeepTheirLettersBody) {
  // A mark goes above the letter's own glyph: "SKÓRE" must not have a small O, nor Ř a body
  // like Ä's. Every row from the plain letter's top down is the plain letter's.
  const CanvasFont& font = CanvasFont::BuiltIn();
  for (const char* pair : kMarkedLetters) {
    const std::vector<char32_t> letters = DecodeUtf8(pair);
    ASSERT_EQ(letters.size(), 2u);
    const Glyph& marked = font.Find(letters[0]);
    const Glyph& plain = font.Find(letters[1]);
    const int bodyTop = FirstInkRow(letters[1]);
    for (int y = bodyTop; y < kGlyphHeight; ++y)
      EXPECT_EQ(marked.rows[y], plain.rows[y]) << pair << " row " << y;
    EXPECT_LT(FirstInkRow(letters[0]), bodyTop) << pair << " has no mark above";
  }
}

TEST(CanvasFont, CapitalsAndDigitsShareOneHeight) {
  // With the marked capitals above, this is the height of every capital the game shows.
  for (char32_t c : PlainLettersAndDigits()) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      EXPECT_EQ(FirstInkRow(c), FirstInkRow('H')) << Name(c);
    }
  }
}

TEST(CanvasFont, ManyStrokedLettersWeighAsTheirNeighbours) {
  // M, W, m and w have more strokes than five columns can thicken; thin, they looked a size
  // lighter than the letters around them. Each weighs within a sixth of its neighbours' median.
  const auto median = [](std::string_view letters) {
    std::vector<int> inks;
    for (char c : letters)
      inks.push_back(Ink(static_cast<char32_t>(c)));
    std::nth_element(inks.begin(), inks.begin() + inks.size() / 2, inks.end());
    return inks[inks.size() / 2];
  };
  const int capitals = median("ABCDEFGHIJKLNOPQRSTUVXYZ");
  const int small = median("acenorsuvxz");
  for (const auto& [letter, neighbours] : {std::pair{'M', capitals}, std::pair{'W', capitals},
                                           std::pair{'m', small}, std::pair{'w', small}}) {
    EXPECT_NEAR(Ink(static_cast<char32_t>(letter)), neighbours, neighbours / 6.0) << letter;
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

TEST(Utf8, LettersAreCountedAndCutAsTheyAreDrawn) {
  // One letter for each letter the canvas draws: a stray byte is one (a replacement character).
  struct Case {
    std::string text;
    std::size_t letters;
    std::string firstTwo;
  };
  const Case cases[] = {
      {"ŘÍ", 2, "ŘÍ"},
      {"A\x80\x80"
       "B",
       4, "A\x80"},
      {"\xC4"
       "A",
       2,
       "\xC4"
       "A"},
      {"\xF0\x9F\x98\x80"
       "Ab",
       3,
       "\xF0\x9F\x98\x80"
       "A"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterCount(c.text), DecodeUtf8(c.text).size()) << c.text;
    EXPECT_EQ(LetterCount(c.text), c.letters) << c.text;
    EXPECT_EQ(FirstLetters(c.text, 2), c.firstTwo) << c.text;
  }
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

// A plain holder of what each test draws on, read and set by the tests themselves.
struct CanvasCells : testing::Test {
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
  // Notes the text on the canvas in `style` and draws the note as a frame does.
  void Draw(int x, int y, std::string_view text) {
    canvas.DrawText(x, y, text, style);
    const DrawnText& note = canvas.Drawn().back();
    DrawTextCells(surface, note, NearestIndex(palette, note.fontColor),
                  NearestIndex(palette, note.brushColor));
  }
  static constexpr uint8_t kBackground = 7;
  ColorTable palette{};
  ScreenPixels surface{};
  Canvas canvas;
  TextStyle style{BrushStyle::kSolid, {255, 255, 255}, {0, 0, 0}};
};

TEST_F(CanvasCells, ASolidBoxIsTheCellsAndABlankColumnBeforeThem) {
  // The text stays at its x; the box reaches one pixel further left, so the first letter's left
  // stem ("N", "K", "L") stands apart from whatever is beside the box.
  for (const char* text : {"DEMO", "NOVÁ", "ŠÍŘ", "gypq", "...."}) {
    surface.fill(kBackground);
    style = {BrushStyle::kSolid, {255, 255, 255}, {0, 0, 0}};
    Draw(100, 50, text);
    const int letters = static_cast<int>(DecodeUtf8(text).size());
    EXPECT_EQ(Changed(), (std::array<int, 4>{99, 50, 100 + 6 * letters, 63})) << text;
    for (int y = 50; y < 63; ++y)
      EXPECT_EQ(surface[y * kScreenWidth + 99], 255) << text << " row " << y;
  }
  // At the picture's left edge there is no column before the text to fill.
  surface.fill(kBackground);
  Draw(0, 0, "N");
  EXPECT_EQ(Changed(), (std::array<int, 4>{0, 0, 6, 13}));
}

TEST_F(CanvasCells, TheBaselineIsTheSameForEveryText) {
  // "E" and "É" stand on the same row; the accent goes above, inside the cell.
  style = {BrushStyle::kClear, {255, 255, 255}, {0, 0, 0}};
  Draw(10, 20, "E");
  const auto plain = Changed();
  surface.fill(kBackground);
  Draw(10, 20, "É");
  const auto accented = Changed();
  EXPECT_EQ(plain[3], accented[3]);
  EXPECT_LT(accented[1], plain[1]);
  EXPECT_GE(accented[1], 20);
}

TEST_F(CanvasCells, AClearBrushDrawsTheLettersOnly) {
  style = {BrushStyle::kClear, {255, 255, 255}, {0, 0, 0}};
  Draw(1, 0, "I");
  const Glyph& glyph = CanvasFont::BuiltIn().Find('I');
  for (int y = 0; y < kGlyphHeight; ++y) {
    EXPECT_EQ(surface[y * kScreenWidth], kBackground) << "row " << y;
    for (int x = 0; x < kGlyphWidth; ++x) {
      EXPECT_EQ(surface[y * kScreenWidth + 1 + x], glyph.Ink(x, y) ? 0 : kBackground)
          << x << "," << y;
    }
  }
}

TEST_F(CanvasCells, TextsOffThePictureAreCut) {
  Draw(-4, -5, "AB");
  Draw(316, 195, "CD");
  EXPECT_EQ(Changed()[0], 0);
  EXPECT_EQ(Changed()[2], kScreenWidth);
}

}  // namespace
}  // namespace quillox
