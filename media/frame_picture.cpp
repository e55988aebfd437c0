// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/frame_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "media/canvas_font.h"
#include "media/utf8.h"

namespace quillox {
namespace {

// An opaque picture over the whole surface leaves nothing of what lay under it.
bool CoversSurface(const PlacedImage& placed) {
  const ImageItem& image = *placed.image;
  return !image.transparent && placed.left <= 0 && placed.top <= 0 &&
         placed.left + image.Width() >= kScreenWidth &&
         placed.top + image.Height() >= kScreenHeight;
}

}  // namespace

void DrawPlacedImage(ScreenPixels& surface, const PlacedImage& placed) {
  const ImageItem& image = *placed.image;
  const int w = image.Width();
  const int h = image.Height();
  const int left = placed.left;
  const int top = placed.top;
  const int x0 = std::max(left, 0), x1 = std::min(left + w, kScreenWidth);
  const int y0 = std::max(top, 0), y1 = std::min(top + h, kScreenHeight);
  if (x0 >= x1 || y0 >= y1) return;
  const std::size_t width = x1 - x0;
  const uint8_t* src = image.displayPixels.data() + (y0 - top) * w + (x0 - left);
  uint8_t* dst = surface.data() + y0 * kScreenWidth + x0;
  for (int y = y0; y < y1; ++y, src += w, dst += kScreenWidth) {
    if (!image.transparent) {
      std::memcpy(dst, src, width);
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      if (src[x] != image.displayKey) dst[x] = src[x];
    }
  }
}

void DrawTextCells(ScreenPixels& surface, const DrawnText& text, uint8_t ink, uint8_t box) {
  const CanvasFont& font = CanvasFont::BuiltIn();
  const bool solid = text.brush == BrushStyle::kSolid;
  const int x = text.x, y = text.y;
  const int y0 = std::max(y, 0), y1 = std::min(y + kGlyphHeight, kScreenHeight);
  // A box starts one blank column before its first letter: flush with the letter, the left stem
  // of an N or a K merged with whatever lies beside the box.
  if (solid && !text.text.empty() && x >= 1 && x <= kScreenWidth) {
    for (int py = y0; py < y1; ++py)
      surface[py * kScreenWidth + x - 1] = box;
  }
  int left = x;
  for (std::string_view rest = text.text; !rest.empty(); left += kGlyphWidth) {
    const Glyph& glyph = font.Find(TakeLetter(rest));
    const int x0 = std::max(left, 0), x1 = std::min(left + kGlyphWidth, kScreenWidth);
    if (x0 >= x1) continue;
    for (int py = y0; py < y1; ++py) {
      uint8_t* row = surface.data() + py * kScreenWidth;
      if (solid) std::memset(row + x0, box, x1 - x0);
      // Only the inked pixels, one set bit of the glyph's row after another: most of a cell is
      // blank.
      for (unsigned bits = glyph.rows[py - y]; bits != 0; bits &= bits - 1) {
        const int px = left + kGlyphWidth - 1 - std::countr_zero(bits);
        if (px >= x0 && px < x1) row[px] = ink;
      }
    }
  }
}

void FramePainter::Paint(const std::vector<PlacedImage>& images, std::span<const DrawnText> texts,
                         const ColorTable& palette) {
  if (holdsFrame_ && images == images_ &&
      std::equal(texts.begin(), texts.end(), texts_.begin(), texts_.end()) &&
      SamePalette(palette, palette_)) {
    return;
  }
  if (images.empty() || !CoversSurface(images.front())) surface_.fill(0);
  for (const PlacedImage& placed : images)
    DrawPlacedImage(surface_, placed);
  colors_.Use(palette);
  for (const DrawnText& text : texts)
    DrawTextCells(surface_, text, colors_.Find(text.fontColor), colors_.Find(text.brushColor));
  images_ = images;
  texts_.assign(texts.begin(), texts.end());
  palette_ = palette;
  holdsFrame_ = true;
}

}  // namespace quillox
