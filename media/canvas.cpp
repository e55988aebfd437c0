// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/canvas.h"

#include "media/label_font.h"

namespace quillox {

void Canvas::DrawText(int x, int y, std::string_view text, const TextStyle& style) {
  // Grows only when this frame has used every kept note; otherwise the next old one is
  // overwritten, field by field.
  if (count_ == notes_.size()) notes_.emplace_back();
  DrawnText& note = notes_[count_++];
  note.text.assign(text);
  note.x = x;
  note.y = y;
  note.brush = style.brush;
  note.brushColor = style.brushColor;
  note.fontColor = style.fontColor;
}

int Canvas::CenterX(std::string_view text) const {
  // Each half rounds down by itself: a text 35 wide starts at 160 - 17 = 143.
  return kScreenWidth / 2 - LabelFont::BuiltIn().Width(text) / 2;
}

}  // namespace quillox
