// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/image_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "media/palette.h"

namespace quillox {
namespace {

// Tests how the pictures' colours are gathered into one 256-entry palette and how the catalogue
// finds, measures and converts its pictures. BuildPalette keeps static colours at both ends and
// gives new ones the slots from 8 to 247. ConvertForDisplay then maps each picture's pixels and
// key colour to that palette, so the palette has to be built first. Entry takes red, green, blue
// and puts them in the blue-first order that PaletteEntry stores.
PaletteEntry Entry(uint8_t r, uint8_t g, uint8_t b, uint8_t reserved = 0) {
  return {b, g, r, reserved};
}

// A picture whose colour table begins with `colors` and is black after them.
ImageItem WithColors(std::vector<PaletteEntry> colors) {
  ImageItem item;
  item.picture.width = item.picture.height = 1;
  item.picture.pixels = {0};
  for (std::size_t i = 0; i < colors.size(); ++i)
    item.picture.colors[i] = colors[i];
  return item;
}

// Gives the lowest slot holding the entry, or -1 when there is none.
int SlotOf(const ColorTable& table, PaletteEntry e) {
  for (int i = 0; i < 256; ++i) {
    if (table[i] == e) return i;
  }
  return -1;
}

TEST(BuildPalette, StaticColoursThenNewEntriesInTheLowestFreeSlots) {
  // The first brick's table: near-black joint, the yellow face, black after them.
  const ColorTable table = BuildPalette({WithColors({Entry(4, 4, 4), Entry(244, 236, 4)})});
  EXPECT_EQ(table[0], Entry(0, 0, 0));
  EXPECT_EQ(table[7], Entry(192, 192, 192));
  // Slot 8 is the first one after the static colours at the low end.
  EXPECT_EQ(table[8], Entry(4, 4, 4));
  EXPECT_EQ(table[9], Entry(244, 236, 4));
  EXPECT_EQ(table[10], Entry(0, 0, 0));  // still free: the black entries added nothing
  EXPECT_EQ(table[248], Entry(128, 128, 128));
  EXPECT_EQ(table[255], Entry(255, 255, 255));
}

TEST(BuildPalette, TheReservedByteMakesAnEntryDifferent) {
  const ColorTable table =
      BuildPalette({WithColors({Entry(10, 20, 30), Entry(10, 20, 30, 7), Entry(10, 20, 30)})});
  EXPECT_EQ(table[8], Entry(10, 20, 30));
  // The second entry differs from the first in the reserved byte alone and still gets its own
  // slot. The third repeats the first and gets none, so slot 10 stays black.
  EXPECT_EQ(table[9], Entry(10, 20, 30, 7));
  EXPECT_EQ(table[10], Entry(0, 0, 0));
}

TEST(BuildPalette, AFullTableDropsTheRestAndStopsAfterTheItemThatFilledIt) {
  std::vector<PaletteEntry> many;
  many.reserve(256);
  for (int i = 0; i < 256; ++i)
    many.push_back(Entry(1, static_cast<uint8_t>(i), 1));
  ImageItem filler = WithColors(many);  // 256 new colours: 240 fit, 16 are dropped
  const ImageItem later = WithColors({Entry(200, 100, 50)});
  const ColorTable table = BuildPalette({filler, later});
  EXPECT_EQ(table[8], Entry(1, 0, 1));
  // The 240 free slots run from 8 to 247, so green 239 is the last to fit (8 + 239 = 247) and
  // green 240 the first to be dropped.
  EXPECT_EQ(table[247], Entry(1, 239, 1));
  EXPECT_EQ(SlotOf(table, Entry(1, 240, 1)), -1);
  EXPECT_EQ(SlotOf(table, Entry(200, 100, 50)), -1);
}

TEST(ImageCatalogue, FindImageIgnoresLetterCaseAndNamesAMissingPicture) {
  const ImageCatalogue images;
  // Compares addresses: both spellings must lead to the same stored item, not to an equal copy.
  EXPECT_EQ(&images.Find("MICEK"), &images.Find("micek"));
  EXPECT_EQ(images.Find("MiCeK2").name, "micek2");
  try {
    images.Find("kostka0");
    // Reached only if Find returns instead of throwing.
    FAIL() << "no error for a missing picture";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no picture named 'kostka0'");
  }
}

TEST(ImageCatalogue, PicturesHaveTheirSizesAndKeyColoursTopLeft) {
  const ImageCatalogue images;
  struct Size {
    const char* name;
    int width, height;
  };
  for (const Size s : {Size{"kostka1", 20, 15}, Size{"kostka9", 20, 15}, Size{"micek", 15, 15},
                       Size{"micek2", 15, 15}, Size{"palka", 30, 10}, Size{"palka2", 90, 10},
                       Size{"pozadi", 320, 200}, Size{"menu", 278, 69}, Size{"kredity", 320, 200},
                       Size{"vxlogo", 320, 200}}) {
    const ImageItem& item = images.Find(s.name);
    EXPECT_EQ(item.Width(), s.width) << s.name;
    EXPECT_EQ(item.Height(), s.height) << s.name;
  }
  ASSERT_EQ(images.Items().size(), 17u);
  for (const ImageItem& item : images.Items()) {
    const Bitmap& p = item.picture;
    // The first pixel's index is looked up in the picture's own colour table, and ToRgb leaves the
    // reserved byte out of the comparison.
    EXPECT_EQ(p.colors[p.pixels[0]].ToRgb(), item.transparentColor) << item.name;
  }
}

TEST(ImageCatalogue, EveryColourOfEveryPictureHasAnExactSlotInTheDisplayPalette) {
  const ImageCatalogue images;
  const ColorTable table = images.BuildPalette();
  // Holds colours without the reserved byte, so entries that differ in that byte alone count as
  // one colour here.
  std::set<std::tuple<int, int, int>> palette;
  for (const PaletteEntry& e : table)
    palette.insert({e.red, e.green, e.blue});
  for (const ImageItem& item : images.Items()) {
    // The set visits each index once, and just those that pixels use. Table entries no pixel
    // refers to are not checked.
    for (uint8_t index :
         std::set<uint8_t>(item.picture.pixels.begin(), item.picture.pixels.end())) {
      const PaletteEntry& e = item.picture.colors[index];
      EXPECT_TRUE(palette.count({e.red, e.green, e.blue}))
          << item.name << " uses " << int(e.red) << "," << int(e.green) << "," << int(e.blue);
    }
  }
}

TEST(ImageCatalogue, DisplayImagesShowTheirOwnColoursAndSkipOnlyTheKey) {
  ImageCatalogue images;
  const ColorTable table = images.BuildPalette();
  images.ConvertForDisplay(table);
  for (const ImageItem& item : images.Items()) {
    for (std::size_t p = 0; p < item.picture.pixels.size(); ++p) {
      // Compares colours, not indices, since a picture's own table and the palette number the same
      // colour differently. The assertion ends the test at the first wrong pixel instead of
      // reporting thousands.
      ASSERT_EQ(table[item.displayPixels[p]].ToRgb(),
                item.picture.colors[item.picture.pixels[p]].ToRgb())
          << item.name << " pixel " << p;
    }
  }
  // Only the corners of a ball are see-through: its disc never maps to the key.
  for (const char* name : {"micek", "micek2"}) {
    const ImageItem& ball = images.Find(name);
    // The key goes through the same nearest-entry search, so it is an index into this palette and
    // is valid for this palette alone.
    EXPECT_EQ(ball.displayKey, NearestIndex(table, ball.transparentColor));
    EXPECT_EQ(ball.displayPixels[0], ball.displayKey) << name;
    // Row 7, column 7 is the centre of the 15 by 15 ball. If it mapped to the key, the ball would
    // have a hole there.
    EXPECT_NE(ball.displayPixels[7 * 15 + 7], ball.displayKey) << name;
  }
}

}  // namespace
}  // namespace quillox
