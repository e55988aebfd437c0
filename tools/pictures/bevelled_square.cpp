// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevelled_square.h"

#include "game_colours.h"

// Colours each pixel by its place in the square. The dark edges are tested first, so the top-right
// and bottom-left corners come out dark, not light.
void draw_bevelled_square(Canvas& canvas, int left, int top, int size, Rgb face) {
  const Rgb light = mix(face, kWhite, 110);
  const Rgb dark = mix(face, kBlack, 110);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb colour = face;
      if (x == size - 1 || y == size - 1) {
        colour = dark;
      } else if (x == 0 || y == 0) {
        colour = light;
      }
      canvas.set(left + x, top + y, colour);
    }
  }
}
