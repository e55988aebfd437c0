#include "media/canvas.h"

#include <algorithm>

#include "media/palette.h"

namespace quillox {

void Canvas::DrawText(int x, int y, std::string_view text) {
  drawn_.push_back({std::string(text), x, y, brushStyle, brushColor, fontColor});
  const TextMask& mask = fonts_.CanvasText(text);
  const uint8_t ink = NearestIndex(palette_, fontColor);
  const uint8_t box = NearestIndex(palette_, brushColor);
  const bool solid = brushStyle == BrushStyle::kSolid;
  const int x0 = std::max(x, 0), x1 = std::min(x + mask.width, kScreenWidth);
  const int y0 = std::max(y, 0), y1 = std::min(y + mask.height, kScreenHeight);
  for (int py = y0; py < y1; ++py) {
    const uint8_t* row = mask.ink.data() + (py - y) * mask.width;
    uint8_t* dst = surface_.data() + py * kScreenWidth;
    for (int px = x0; px < x1; ++px) {
      if (row[px - x]) {
        dst[px] = ink;
      } else if (solid) {
        dst[px] = box;
      }
    }
  }
}

int Canvas::CenterX(std::string_view text) const {
  return kScreenWidth / 2 - fonts_.LabelWidth(text) / 2;
}

}  // namespace quillox
