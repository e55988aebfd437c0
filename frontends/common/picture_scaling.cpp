// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_scaling.h"

#include <algorithm>
#include <cstring>

namespace quillox {

// Finds the rows in which two pictures differ and enlarges just those rows into a target's pixels.
// ChangedRows compares row by row and joins neighbours, so changes in rows 3, 4 and 7 give {3, 5}
// and {7, 8}, and equal pictures give no span. ScaleRows takes one such span at a time and turns
// its palette indices into colours.
std::vector<RowSpan> ChangedRows(const ScreenPixels& before, const ScreenPixels& after) {
  std::vector<RowSpan> spans;
  for (int row = 0; row < kScreenHeight; ++row) {
    const auto* a = before.data() + row * kScreenWidth;
    const auto* b = after.data() + row * kScreenWidth;
    if (std::memcmp(a, b, kScreenWidth) == 0) continue;
    if (!spans.empty() && spans.back().end == row) {
      spans.back().end = row + 1;
    } else {
      spans.push_back({row, row + 1});
    }
  }
  return spans;
}

void ScaleRows(const ScreenPixels& pixels, const std::array<uint32_t, 256>& colors, RowSpan rows,
               const ScaledTarget& target) {
  const int width = kScreenWidth * target.across;
  for (int row = rows.first; row < rows.end; ++row) {
    // The product is taken in ptrdiff_t, and pitch counts pixels, not bytes: with down 5, row 2
    // starts 10 lines below origin.
    uint32_t* line = target.origin + static_cast<std::ptrdiff_t>(row) * target.down * target.pitch;
    const uint8_t* source = pixels.data() + row * kScreenWidth;
    uint32_t* out = line;
    for (int x = 0; x < kScreenWidth; ++x) {
      out = std::fill_n(out, target.across, colors[source[x]]);
    }
    // The other lines of the row are copies of its first.
    for (int copy = 1; copy < target.down; ++copy) {
      std::memcpy(line + static_cast<std::ptrdiff_t>(copy) * target.pitch, line,
                  width * sizeof(uint32_t));
    }
  }
}

}  // namespace quillox
