// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three looks of the game's texts. The canvas keeps its brush and font colour from one text
// to the next, so every block sets the style it needs before its first text.
#include "media/canvas.h"

namespace quillox {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
// The light greyish blue behind the play texts.
inline constexpr Rgb kPlayBrush{152, 152, 224};

// White letters on black boxes: the menu-like screens and the help pages.
inline void UseScreenStyle(Canvas& canvas) {
  canvas.brushStyle = BrushStyle::kSolid;
  canvas.brushColor = kBlack;
  canvas.fontColor = kWhite;
}

// The same inverted, for highlighted lines and headings.
inline void UseInvertedStyle(Canvas& canvas) {
  canvas.brushStyle = BrushStyle::kSolid;
  canvas.brushColor = kWhite;
  canvas.fontColor = kBlack;
}

// Black letters on light blue boxes: the messages over the play field.
inline void UsePlayStyle(Canvas& canvas) {
  canvas.brushStyle = BrushStyle::kSolid;
  canvas.brushColor = kPlayBrush;
  canvas.fontColor = kBlack;
}

// The same swapped: light blue on black, for the letter a pad is turning in the name entry.
inline void UsePlayHighlightStyle(Canvas& canvas) {
  canvas.brushStyle = BrushStyle::kSolid;
  canvas.brushColor = kBlack;
  canvas.fontColor = kPlayBrush;
}

// Black letters with no box: the score line. The brush colour stays as it was.
inline void UseScoreStyle(Canvas& canvas) {
  canvas.brushStyle = BrushStyle::kClear;
  canvas.fontColor = kBlack;
}

}  // namespace quillox
