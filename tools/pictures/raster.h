// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Integer rasterising of the straight-edged shapes the pictures are cut from.
// The callback is handed each covered pixel.

struct Point {
  int x;
  int y;
};

using PlotPixel = std::function<void(int x, int y)>;

// Every pixel whose centre lies inside the triangle or on its edges, so
// triangles sharing an edge leave no gap between them.
void fill_triangle(Point a, Point b, Point c, const PlotPixel& plot);

// A one-pixel line from a to b, both ends included.
void draw_line(Point a, Point b, const PlotPixel& plot);
