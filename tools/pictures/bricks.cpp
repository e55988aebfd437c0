// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_colours.h"
#include "pictures.h"

namespace {

constexpr int kBrickWidth = 20;
constexpr int kBrickHeight = 15;

}  // namespace

// A brick is one flat face with its joint along the right and bottom edges:
// laid edge to edge, every brick borrows its neighbour's joint on the left and
// top, so a wall shows an even one-pixel grid.
Canvas draw_brick(int number) {
  const Rgb joint = number == 9 ? kGreyBrickJoint : kFieldBlack;
  // The joint is the ground so the first brick's table starts with the field
  // black, then the face.
  Canvas brick(kBrickWidth, kBrickHeight, joint);
  brick.fill_rect(0, 0, kBrickWidth - 1, kBrickHeight - 1, kBrickFaces[number - 1]);
  return brick;
}
