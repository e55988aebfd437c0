// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_checks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "media/picture_list.h"
#include "rect.h"

namespace {

// Holds a drawn set of pictures to the list in media/picture_list.h and to coordinates and colours
// written here as constants. The count, names and sizes come first and end the work when they
// fail, because the later steps find pictures by name and read fixed coordinates without testing
// bounds. After that the pixels of bricks, balls, background and title screens are read, and last
// the palette. These steps share one Checker, which writes failures into the list that
// check_pictures owns and returns.
struct Size {
  int width;
  int height;
};

// The size the game's code lays each picture out for.
Size expected_size(std::string_view name) {
  if (name.starts_with("kostka")) return {20, 15};
  if (name.starts_with("micek")) return {15, 15};
  // Compared whole, unlike the prefixes above: a prefix test for "palka" would also take "palka2"
  // and ask for a width of 30 where 90 is due.
  if (name == "palka") return {30, 10};
  if (name == "palka2") return {90, 10};
  if (name == "menu") return {278, 69};
  return {320, 200};  // the background, the help backdrop and the logo cover the screen
}

Rgb key_colour(const quillox::PictureEntry& entry) {
  return {entry.keyColor.r, entry.keyColor.g, entry.keyColor.b};
}

// The colours the game's code and levels count on, written out here rather
// than taken from the drawing code, so the checks hold the drawing to them.
constexpr Rgb kBlack{0, 0, 0};
// Distinct from kBlack: check_palette wants this one in entry 0 of the first picture's colour
// table and kBlack from entry 2 on.
constexpr Rgb kFieldBlack{4, 4, 4};
constexpr Rgb kGreyBrickJoint{43, 43, 43};
constexpr Rgb kFieldEdge{12, 12, 12};
constexpr Rgb kMenuGround{1, 1, 1};

// Collects broken promises in a vector it only refers to, so the vector must outlive it and its
// owner can test for failures at any time.
class Checker {
 public:
  explicit Checker(std::vector<std::string>& problems) : problems_(problems) {}

  void expect(bool holds, std::string_view picture, std::string_view promise) {
    if (holds) return;
    const std::string problem = std::string(picture) + ": " + std::string(promise);
    // The pixel loops repeat the same promise for many pixels, so a problem already listed is
    // dropped; a ball with a hundred wrong pixels still gives one line.
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) {
      problems_.push_back(problem);
    }
  }

 private:
  std::vector<std::string>& problems_;
};

// True when every pixel in the area has the colour.
bool all_pixels(const Canvas& canvas, Rect area, Rgb colour) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (canvas.at(x, y) != colour) return false;
    }
  }
  return true;
}

// True when every pixel outside the boxes has the ground colour.
bool ground_outside(const Canvas& canvas, std::initializer_list<Rect> boxes, Rgb ground) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      bool inside = false;
      for (const Rect& box : boxes)
        inside = inside || box.contains(x, y);
      if (!inside && canvas.at(x, y) != ground) return false;
    }
  }
  return true;
}

// Left squared to stay in integers; the largest result, black to white, is 3 * 255 * 255 = 195075.
// The channels widen to int before subtracting, so a negative difference is fine.
int squared_distance(Rgb a, Rgb b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

// Together the areas cover all 300 pixels of a 20 by 15 brick: 19 * 14 = 266 of face, then the
// last column and the last row, which share the corner (19, 14).
void check_brick(Checker& check, const Picture& brick, Rgb face, Rgb joint) {
  check.expect(all_pixels(brick.canvas, {0, 0, 18, 13}, face), brick.name, "face of one colour");
  check.expect(all_pixels(brick.canvas, {19, 0, 19, 14}, joint) &&
                   all_pixels(brick.canvas, {0, 14, 19, 14}, joint),
               brick.name, "joint along the right and bottom edges");
}

// The ball must be a disc: the key colour only in the corners, each row one
// unbroken run centred in the square, the middle row full. No colour of the
// disc may come near the key, or the game would leave it undrawn.
void check_ball(Checker& check, const Picture& ball, Rgb key) {
  const Canvas& canvas = ball.canvas;
  // The width bounds the rows as well, so the canvas must be square; the 15 by 15 size gives last
  // = 14 and a middle row of 7.
  const int last = canvas.width() - 1;
  for (int y = 0; y <= last; ++y) {
    int first_drawn = 0;
    while (first_drawn <= last && canvas.at(first_drawn, y) == key)
      ++first_drawn;
    // Mirrors the left margin: with 3 key pixels on the left the run must be 3..11, and 12..14
    // must be key again. A row with nothing drawn gives 15 and -1, which fails the test below.
    const int last_drawn = last - first_drawn;
    check.expect(first_drawn < last_drawn, ball.name, "every row crosses the disc");
    if (y == last / 2) check.expect(first_drawn == 0, ball.name, "middle row from side to side");
    for (int x = 0; x <= last; ++x) {
      const bool in_disc = x >= first_drawn && x <= last_drawn;
      const Rgb colour = canvas.at(x, y);
      // The threshold is 2304. A colour 27 away from the key in every channel scores 2187 and
      // fails; 28 away scores 2352 and passes.
      check.expect(in_disc ? squared_distance(colour, key) >= 48 * 48 : colour == key, ball.name,
                   "a centred disc of colours well away from the key colour");
    }
  }
}

// Works outward from the field in rings one pixel wide: field, dark line, light line, then the
// wall beyond.
void check_background(Checker& check, const Picture& background) {
  const Canvas& canvas = background.canvas;
  check.expect(all_pixels(canvas, {20, 18, 298, 182}, kFieldBlack), background.name,
               "plain field X 20..298, Y 18..182");
  check.expect(all_pixels(canvas, {19, 17, 19, 183}, kFieldEdge) &&
                   all_pixels(canvas, {299, 17, 299, 183}, kFieldEdge) &&
                   all_pixels(canvas, {19, 17, 299, 17}, kFieldEdge) &&
                   all_pixels(canvas, {19, 183, 299, 183}, kFieldEdge),
               background.name, "dark grey line around the field");
  // Sampled from the line's own corner, so its exact shade may change as long as it stays light
  // blue and the whole line shares it.
  const Rgb frame = canvas.at(18, 16);
  check.expect(frame.blue > frame.red && frame.blue > 200, background.name,
               "light blue frame line");
  check.expect(all_pixels(canvas, {18, 16, 18, 184}, frame) &&
                   all_pixels(canvas, {300, 16, 300, 184}, frame) &&
                   all_pixels(canvas, {18, 16, 300, 16}, frame) &&
                   all_pixels(canvas, {18, 184, 300, 184}, frame),
               background.name, "light blue line around the dark grey one");
  std::vector<Rgb> wall_colours;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // Skips the frame and all it encloses, leaving only wall pixels for the colour tests.
      if (Rect{18, 16, 300, 184}.contains(x, y)) continue;
      const Rgb colour = canvas.at(x, y);
      check.expect(colour.blue > colour.red && colour.blue > colour.green, background.name,
                   "blue wall around the frame");
      if (std::find(wall_colours.begin(), wall_colours.end(), colour) == wall_colours.end()) {
        wall_colours.push_back(colour);
      }
    }
  }
  check.expect(wall_colours.size() >= 4, background.name, "textured wall");
}

void check_palette(Checker& check, const std::vector<Picture>& pictures,
                   const DisplayPalette& palette) {
  for (const Picture& picture : pictures) {
    for (const Rgb& colour : picture.canvas.used_colours()) {
      check.expect(palette.holds(colour), picture.name,
                   "every colour in the display palette (too many colours in the set)");
    }
  }
  // The first picture's table needs at least two entries, as 0 and 1 are read directly. The loop
  // starts at 2 because those two have their own expected colours.
  const auto table = pictures.front().canvas.colour_table();
  bool black_after = true;
  for (std::size_t i = 2; i < table.size(); ++i)
    black_after = black_after && table[i] == kBlack;
  check.expect(
      table[0] == kFieldBlack && table[1] == key_colour(quillox::kPictures[0]) && black_after,
      pictures.front().name, "colour table of field black, the face, then black");
}

}  // namespace

std::vector<std::string> check_pictures(const std::vector<Picture>& pictures,
                                        const DisplayPalette& palette) {
  using quillox::kPictures;
  std::vector<std::string> problems;
  Checker check(problems);
  // Returns before the loop, which indexes both lists with the same i.
  if (pictures.size() != kPictures.size()) return {"the set must hold every picture of the list"};
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    const Picture& picture = pictures[i];
    // Taken from the list's name, not the picture's, so a misnamed picture can't choose its own
    // expected size.
    const Size size = expected_size(kPictures[i].name);
    check.expect(picture.name == kPictures[i].name, picture.name, "in the image list's order");
    check.expect(picture.canvas.width() == size.width && picture.canvas.height() == size.height,
                 picture.name, "size");
    if (!problems.empty()) return problems;  // the checks below rely on names and sizes
    check.expect(picture.canvas.at(0, 0) == key_colour(kPictures[i]), picture.name,
                 "top-left key colour");
  }
  // Dereferences the search result without testing for the end. That holds because the loop above
  // has matched every name to the list, so ask only for names the list has.
  const auto named = [&](std::string_view name) -> const Picture& {
    return *std::find_if(pictures.begin(), pictures.end(),
                         [name](const Picture& p) { return p.name == name; });
  };
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    if (!pictures[i].name.starts_with("kostka")) continue;
    // The face must be the list's key colour, the same one the top-left pixel was tested for; only
    // kostka9 has a grey joint.
    check_brick(check, pictures[i], key_colour(kPictures[i]),
                pictures[i].name == "kostka9" ? kGreyBrickJoint : kFieldBlack);
  }
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    if (kPictures[i].transparent) check_ball(check, pictures[i], key_colour(kPictures[i]));
  }
  check_background(check, named("pozadi"));
  check.expect(ground_outside(named("menu").canvas, {{43, 10, 272, 67}}, kMenuGround), "menu",
               "drawing within X 43..272, Y 10..67");
  check.expect(
      ground_outside(named("kredity").canvas, {{1, 0, 83, 199}, {207, 0, 319, 32}}, kBlack),
      "kredity", "black but for the band X 1..83 and the title X 207..319, Y 0..32");
  check.expect(ground_outside(named("vxlogo").canvas, {{50, 8, 263, 195}}, kBlack), "vxlogo",
               "drawing within X 50..263, Y 8..195");
  check_palette(check, pictures, palette);
  return problems;
}
