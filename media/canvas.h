// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on the back surface: a brush (solid or clear, with a colour) and a font colour that keep
// their settings from one text to the next and from frame to frame. The font is always the
// game's bold fixed-width one (media/canvas_font.h).
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/color.h"

namespace quillox {

enum class BrushStyle { kSolid, kClear };

// One text as it was drawn, for the simulator's dump.
struct DrawnText {
  std::string text;
  int x = 0, y = 0;
  BrushStyle brush = BrushStyle::kSolid;
  Rgb brushColor, fontColor;
};

class Canvas {
 public:
  Canvas(ScreenPixels& surface, const ColorTable& palette) : surface_(surface), palette_(palette) {}

  BrushStyle brushStyle = BrushStyle::kSolid;
  Rgb brushColor{255, 255, 255};
  Rgb fontColor{0, 0, 0};

  // Draws `text` (UTF-8) with its top-left corner at (x, y), one 6 × 13 cell a letter, so that
  // every text of the font has the same height and baseline. A solid brush fills the cells behind
  // the letters and one column left of them (x - 1), so the first letter does not touch the box's
  // edge; a clear one leaves them as they were. Colours become the nearest entries of the palette
  // in force.
  void DrawText(int x, int y, std::string_view text);
  // Draws `text` centred on the picture's width, as CenterX places it.
  void DrawCentred(int y, std::string_view text) { DrawText(CenterX(text), y, text); }
  // The X at which `text` starts to be centred on the 320-pixel width.
  // Quirk: the width is measured in the window's sans-serif font, not the bold fixed-width one
  // the text is drawn in, so centred texts can sit a few pixels off centre (docs/quirks.md).
  int CenterX(std::string_view text) const;

  // The texts drawn since the last BeginFrame.
  const std::vector<DrawnText>& Drawn() const { return drawn_; }
  void BeginFrame() { drawn_.clear(); }

 private:
  ScreenPixels& surface_;
  const ColorTable& palette_;
  std::vector<DrawnText> drawn_;
};

}  // namespace quillox
