// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rgba_image.h"

// The game's icon for the desktop: a wall of bricks with one knocked out, the ball and the
// paddle on a dark rounded tile. It is laid out on a 48-pixel grid, so at 48 pixels every edge
// but the tile's corners and the ball's rim falls between pixels and stays sharp; larger sizes
// are drawn from the same shapes, not enlarged.
RgbaImage draw_icon(int size);
