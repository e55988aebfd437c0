// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/canvas.h"

#include <algorithm>

#include "media/canvas_font.h"
#include "media/label_font.h"
#include "media/palette.h"
#include "media/utf8.h"

namespace quillox {

void Canvas::DrawText(int x, int y, std::string_view text) {
  drawn_.push_back({std::string(text), x, y, brushStyle, brushColor, fontColor});
  const CanvasFont& font = CanvasFont::BuiltIn();
  const uint8_t ink = NearestIndex(palette_, fontColor);
  const uint8_t box = NearestIndex(palette_, brushColor);
  const bool solid = brushStyle == BrushStyle::kSolid;
  const int y0 = std::max(y, 0), y1 = std::min(y + kGlyphHeight, kScreenHeight);
  // A box starts one blank column before its first letter: flush with the letter, the left stem
  // of an N or a K merged with whatever lies beside the box.
  if (solid && !text.empty() && x >= 1 && x <= kScreenWidth) {
    for (int py = y0; py < y1; ++py)
      surface_[py * kScreenWidth + x - 1] = box;
  }
  int left = x;
  for (const char32_t code : DecodeUtf8(text)) {
    const Glyph& glyph = font.Find(code);
    const int x0 = std::max(left, 0), x1 = std::min(left + kGlyphWidth, kScreenWidth);
    for (int py = y0; py < y1; ++py) {
      uint8_t* dst = surface_.data() + py * kScreenWidth;
      for (int px = x0; px < x1; ++px) {
        if (glyph.Ink(px - left, py - y)) {
          dst[px] = ink;
        } else if (solid) {
          dst[px] = box;
        }
      }
    }
    left += kGlyphWidth;
  }
}

int Canvas::CenterX(std::string_view text) const {
  return kScreenWidth / 2 - LabelFont::BuiltIn().Width(text) / 2;
}

}  // namespace quillox
