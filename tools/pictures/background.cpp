// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"
#include "stone_wall.h"

// The play field: the ball turns at its edges, bricks start at its top-left
// corner and the paddle runs along its bottom rows.
Canvas draw_background() {
  Canvas background(320, 200, kMortar);
  draw_stone_wall(background, {0, 0, 319, 199}, 0x51A7E5u);
  draw_sunken_field(background, {20, 18, 298, 182});
  // The boxes behind the messages over the play field are this light greyish blue.
  background.keep_in_palette({152, 152, 224});
  return background;
}
