// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Which side of the line from a to b the point (x2, y2) lies on: the cross
// product of b - a and p - a, all in half pixels so a pixel centre is exact.
int edge(Point a, Point b, int x2, int y2) {
  return (2 * b.x - 2 * a.x) * (y2 - 2 * a.y) - (2 * b.y - 2 * a.y) * (x2 - 2 * a.x);
}

}  // namespace

void fill_triangle(Point a, Point b, Point c, const PlotPixel& plot) {
  if (edge(a, b, 2 * c.x, 2 * c.y) < 0) std::swap(b, c);
  const int left = std::min({a.x, b.x, c.x});
  const int right = std::max({a.x, b.x, c.x});
  const int top = std::min({a.y, b.y, c.y});
  const int bottom = std::max({a.y, b.y, c.y});
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int x2 = 2 * x + 1;
      const int y2 = 2 * y + 1;
      if (edge(a, b, x2, y2) >= 0 && edge(b, c, x2, y2) >= 0 && edge(c, a, x2, y2) >= 0) {
        plot(x, y);
      }
    }
  }
}

void draw_line(Point a, Point b, const PlotPixel& plot) {
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int step_x = a.x < b.x ? 1 : -1;
  const int step_y = a.y < b.y ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(a.x, a.y);
    if (a.x == b.x && a.y == b.y) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      a.x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      a.y += step_y;
    }
  }
}
