// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's picture is drawn from its description, and drawn again only when the description,
// the palette or the surface changed.
#include "media/frame_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quillox {
namespace {

// Checks when FramePainter draws its picture again and which palette index each checked pixel
// gets. The redraw test paints once, overwrites the surface, changes one input and paints again,
// so the bytes left on the surface tell whether the second Paint drew. The other tests read single
// pixels to check the background and the text colours. Images are placed by pointer, so the
// ImageItems are declared before the frames that use them.
ImageItem SolidImage(int width, int height, uint8_t index) {
  ImageItem item;
  item.picture.width = width;
  item.picture.height = height;
  item.displayPixels.assign(static_cast<std::size_t>(width) * height, index);
  return item;
}

// A palette of greys, entry i being (i, i, i): every grey is its own nearest entry.
ColorTable Greys() {
  ColorTable palette{};
  for (int i = 0; i < 256; ++i)
    palette[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
  return palette;
}

// Must differ from whatever a redraw leaves at (0, 0). In the redraw cases that is 0 for the black
// background, or 40 where a brick is added there.
constexpr uint8_t kScribble =
    99;  // what the test writes over the picture behind the painter's back

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
// The first colour fills the box and the second draws the letters.
constexpr TextStyle kBoxed{BrushStyle::kSolid, kWhite, kBlack};

struct Frame {
  std::vector<PlacedImage> images;
  Canvas canvas;
  ColorTable palette = Greys();
};

TEST(FramePainter, DrawsAgainOnlyWhenSomethingOfThePictureChanged) {
  // Both have the same size and differ by one index, so swapping one for the other changes neither
  // place nor extent.
  const ImageItem brick = SolidImage(20, 15, 40);
  const ImageItem other = SolidImage(20, 15, 41);
  struct Case {
    const char* change;
    std::function<void(Frame&, FramePainter&)> apply;
    bool drawnAgain;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Frame&, FramePainter&) {}, false},
      {"a picture moved", [](Frame& f, FramePainter&) { f.images[0].left += 1; }, true},
      {"another picture", [&](Frame& f, FramePainter&) { f.images[0].image = &other; }, true},
      {"one picture more",
       [&](Frame& f, FramePainter&) {
         f.images.push_back({&brick, 0, 0});
       },
       true},
      {"the pictures' order", [](Frame& f, FramePainter&) { std::swap(f.images[0], f.images[1]); },
       true},
      {"a text's letters",
       [](Frame& f, FramePainter&) {
         // The new frame starts before the text is drawn, so that the changed text stands in for
         // the old one instead of joining it.
         f.canvas.BeginFrame();
         f.canvas.DrawText(10, 10, "SKÓRE: 1", kBoxed);
       },
       true},
      {"a text's place",
       [](Frame& f, FramePainter&) {
         f.canvas.BeginFrame();
         f.canvas.DrawText(11, 10, "SKÓRE: 0", kBoxed);
       },
       true},
      {"a text's brush",
       [](Frame& f, FramePainter&) {
         f.canvas.BeginFrame();
         // Letters, place and colours stay as they were; the brush style alone differs.
         f.canvas.DrawText(10, 10, "SKÓRE: 0", {BrushStyle::kClear, kWhite, kBlack});
       },
       true},
      {"the palette", [](Frame& f, FramePainter&) { f.palette[200].red = 0; }, true},
      {"the surface, drawn on by a fade", [](Frame&, FramePainter& p) { p.Forget(); }, true},
  };
  for (const Case& c : cases) {
    ScreenPixels surface{};
    FramePainter painter(surface);
    Frame frame;
    frame.images = {{&brick, 100, 50}, {&other, 110, 55}};
    frame.canvas.DrawText(10, 10, "SKÓRE: 0", kBoxed);
    painter.Paint(frame.images, frame.canvas.Drawn(), frame.palette);
    // The painter is not told of this write. If the second Paint skips drawing, 99 stays in place.
    surface.fill(kScribble);
    c.apply(frame, painter);
    painter.Paint(frame.images, frame.canvas.Drawn(), frame.palette);
    EXPECT_EQ(surface[0] != kScribble, c.drawnAgain) << c.change;
  }
}

TEST(FramePainter, DrawsOnBlackOrOverAPictureThatCoversEverything) {
  const ImageItem small = SolidImage(20, 15, 40);
  const ImageItem whole = SolidImage(kScreenWidth, kScreenHeight, 7);
  ImageItem keyed = whole;
  keyed.transparent = true;
  // Every pixel of this copy is 7, so a key of 7 makes all of it see-through. It covers the screen
  // yet hides nothing, and the corner must come out black.
  keyed.displayKey = 7;
  struct Case {
    const char* under;
    std::vector<PlacedImage> images;
    uint8_t corner;  // what the picture shows at (0, 0)
  };
  const std::vector<Case> cases = {
      {"nothing", {{&small, 100, 50}}, 0},
      {"a picture over everything", {{&whole, 0, 0}, {&small, 100, 50}}, 7},
      {"a picture a column short", {{&whole, 1, 0}, {&small, 100, 50}}, 0},
      {"a picture with a key colour", {{&keyed, 0, 0}, {&small, 100, 50}}, 0},
  };
  for (const Case& c : cases) {
    ScreenPixels surface;
    // Starting from 99 proves that a corner of 0 was painted, not left over from an empty surface.
    surface.fill(kScribble);
    FramePainter painter(surface);
    painter.Paint(c.images, {}, Greys());
    EXPECT_EQ(surface[0], c.corner) << c.under;
    // Row 50, column 100 is the small picture's top-left pixel, on top in each case.
    EXPECT_EQ(surface[50 * kScreenWidth + 100], 40) << c.under;
  }
}

TEST(FramePainter, TextColoursAreTheNearestEntriesOfThePaletteOnScreen) {
  ScreenPixels surface{};
  FramePainter painter(surface);
  Canvas canvas;
  canvas.DrawText(10, 10, "I", {BrushStyle::kSolid, {200, 200, 200}, {30, 30, 30}});
  ColorTable palette = Greys();
  painter.Paint({}, canvas.Drawn(), palette);
  EXPECT_EQ(surface[10 * kScreenWidth + 9], 200);  // the box's column before the letter
  // A palette whose entry 200 moved away: the box takes the new nearest entry.
  palette[200] = {0, 0, 0, 0};
  painter.Paint({}, canvas.Drawn(), palette);
  // Entries 199 and 201 are equally near to 200, and the lower index wins. The text did not
  // change, so the edited palette alone must cause the redraw.
  EXPECT_EQ(surface[10 * kScreenWidth + 9], 199);
}

}  // namespace
}  // namespace quillox
