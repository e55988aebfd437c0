// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The looks of the game's texts. Each text is drawn with its style named beside it.
#include "media/canvas.h"

namespace quillox {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
// The light greyish blue behind the play texts.
inline constexpr Rgb kPlayBrush{152, 152, 224};

// White letters on black boxes: the menu-like screens and the help pages.
inline constexpr TextStyle kScreenStyle{BrushStyle::kSolid, kBlack, kWhite};

// The same inverted, for highlighted lines and headings.
inline constexpr TextStyle kInvertedStyle{BrushStyle::kSolid, kWhite, kBlack};

// Black letters on light blue boxes: the messages over the play field.
inline constexpr TextStyle kPlayStyle{BrushStyle::kSolid, kPlayBrush, kBlack};

// The same swapped: light blue on black, for the letter a pad is turning in the name entry.
inline constexpr TextStyle kPlayHighlightStyle{BrushStyle::kSolid, kBlack, kPlayBrush};

// The name entry's cursor under the letter a pad is turning: its stroke lies below the letters'
// bodies, so without a box it underlines the letter.
inline constexpr TextStyle kPadLetterCursorStyle{BrushStyle::kClear, kBlack, kPlayBrush};

// Black letters with no box: the score line. The brush colour is never drawn.
inline constexpr TextStyle kScoreStyle{BrushStyle::kClear, kPlayBrush, kBlack};

}  // namespace quillox
