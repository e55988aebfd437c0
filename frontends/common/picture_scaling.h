// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture enlarged by a whole factor straight into a window's own pixels, row by row: when
// only the ball, the paddle and the score moved, only their rows are enlarged and sent to the
// display again.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/api/color.h"

namespace quillox {

// Rows [first, end) of the picture.
struct RowSpan {
  int first = 0, end = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The runs of rows in which two pictures differ, top to bottom, neighbouring rows joined.
std::vector<RowSpan> ChangedRows(const ScreenPixels& before, const ScreenPixels& after);

// Where the enlarged rows go: 32-bit pixels, `pitch` pixels from one row to the next, the
// picture's top left corner at `origin`; each game pixel `across` screen pixels wide and `down`
// high (equal for square pixels, 4 × 5 and such for the 4:3 look).
struct ScaledTarget {
  uint32_t* origin = nullptr;
  int pitch = 0;
  int across = 1;
  int down = 1;
};

// Writes the rows of `rows`, each game pixel as an across × down block of its colour in `colors`
// (the palette in the target's own pixel format).
void ScaleRows(const ScreenPixels& pixels, const std::array<uint32_t, 256>& colors, RowSpan rows,
               const ScaledTarget& target);

}  // namespace quillox
