// SPDX-License-Identifier: GPL-3.0-or-later
#include "stone_wall.h"

#include "game_colours.h"
#include "prng.h"

namespace {

// Stones are 20 wide and 8 high, every other course shifted by half a stone,
// like the bricks in the field. Around the game's field the joints fall clear
// of the frame lines, so no stone is cut to a sliver beside it.
constexpr int kStoneWidth = 20;
constexpr int kStoneHeight = 8;

constexpr int kLitEdge = 6;
constexpr int kShadedEdge = 2;

}  // namespace

void draw_stone_wall(Canvas& canvas, Rect area, std::uint32_t seed) {
  Prng noise(seed);
  for (int y = area.top; y <= area.bottom; ++y) {
    const int course = y / kStoneHeight;
    const int row = y % kStoneHeight;
    const int shift = course % 2 == 1 ? kStoneWidth / 2 : 0;
    for (int x = area.left; x <= area.right; ++x) {
      const int along = x + kStoneWidth - shift;
      const int column = along % kStoneWidth;
      // Some stones are a shade lighter; which ones follows from the stone's
      // place so that the choice does not depend on the order of drawing.
      const int stone = course * 97 + along / kStoneWidth * 31;
      int step =
          3 + ((Prng(static_cast<std::uint32_t>(stone) * 2654435761u + seed).next() >> 7) & 1);
      if (row == 0 || column == 0) {
        step = 0;
      } else if (row == 1 || column == 1) {
        step = kLitEdge;
      } else if (row == kStoneHeight - 1 || column == kStoneWidth - 1) {
        step = kShadedEdge;
      } else {
        // Grain: a few pixels a step darker or lighter.
        const int grain = noise.below(8);
        if (grain == 0) --step;
        if (grain == 1) ++step;
      }
      canvas.set(x, y, kStone[step]);
    }
  }
}

void draw_sunken_field(Canvas& canvas, Rect field) {
  for (int y = field.top - 2; y <= field.bottom + 2; ++y) {
    for (int x = field.left - 2; x <= field.right + 2; ++x) {
      Rgb colour = kFrameLight;
      if (Rect{field.left - 1, field.top - 1, field.right + 1, field.bottom + 1}.contains(x, y)) {
        colour = kFieldEdge;
      }
      if (field.contains(x, y)) colour = kFieldBlack;
      canvas.set(x, y, colour);
    }
  }
}
