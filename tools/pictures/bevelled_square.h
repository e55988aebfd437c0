// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

// A small square brick lit from the upper left: a lighter top and left edge, a
// darker bottom and right edge around a face of the given colour.
void draw_bevelled_square(Canvas& canvas, int left, int top, int size, Rgb face);
