// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's picture, described before it is drawn: the sprites' pictures at their places in
// drawing order, and the texts over them. Equal descriptions in one palette draw the same pixels,
// so a still screen (a menu, a help page, a pause) is drawn once and then only shown again.
#include <span>
#include <vector>

#include "media/canvas.h"
#include "media/image_catalogue.h"
#include "media/palette.h"

namespace quillox {

// A picture converted for the display, and where its top-left pixel lands (it may hang over the
// picture's edges).
struct PlacedImage {
  const ImageItem* image = nullptr;
  int left = 0, top = 0;
  friend bool operator==(const PlacedImage&, const PlacedImage&) = default;
};

// Copies the picture's pixels onto the surface, those of its key colour left out when it is
// transparent, clipped to the surface.
void DrawPlacedImage(ScreenPixels& surface, const PlacedImage& placed);

// Draws the text one 6 × 13 cell a letter in palette index `ink`, so that every text of the font
// has the same height and baseline. A solid brush fills the cells behind the letters and one
// column left of them (x - 1) in index `box`, so the first letter does not touch the box's edge;
// a clear one leaves them as they were.
void DrawTextCells(ScreenPixels& surface, const DrawnText& text, uint8_t ink, uint8_t box);

// Draws frames on one surface and remembers what it holds.
class FramePainter {
 public:
  explicit FramePainter(ScreenPixels& surface) : surface_(surface) {}

  // Draws the pictures in order onto a black surface, then the texts in the entries of `palette`
  // nearest to their colours; nothing when the surface holds exactly that picture already.
  void Paint(const std::vector<PlacedImage>& images, std::span<const DrawnText> texts,
             const ColorTable& palette);
  // The surface was drawn on by other means, or the pictures were converted anew: the next
  // frame is drawn whatever it describes.
  void Forget() { holdsFrame_ = false; }

 private:
  ScreenPixels& surface_;
  bool holdsFrame_ = false;
  std::vector<PlacedImage> images_;
  std::vector<DrawnText> texts_;
  ColorTable palette_{};
  NearestColors colors_;
};

}  // namespace quillox
