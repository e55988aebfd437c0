// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game_colours.h"
#include "greys.h"
#include "int_math.h"
#include "pictures.h"
#include "pixel_font.h"
#include "raster.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;

// The emblem is a cut amethyst seen from the side; its pavilion narrows to a
// point and makes the V of the maker's name.
constexpr int kCentreX = 157;
constexpr int kTableY = 24;
constexpr int kGirdleY = 51;
constexpr int kGirdleBottomY = 56;
constexpr int kCuletY = 134;

// Amethyst from the shadowed depths to the white of a glint.
constexpr std::array<Rgb, 10> kAmethyst = {{{32, 12, 56},
                                            {52, 20, 92},
                                            {76, 28, 128},
                                            {104, 40, 160},
                                            {132, 60, 188},
                                            {160, 88, 212},
                                            {188, 124, 230},
                                            {214, 164, 242},
                                            {236, 208, 250},
                                            {255, 255, 255}}};

constexpr std::array<int, 5> kTableXs = {-40, -20, 0, 20, 40};
constexpr std::array<int, 5> kGirdleXs = {-76, -38, 0, 38, 76};
constexpr std::array<int, 9> kPavilionXs = {-76, -57, -38, -19, 0, 19, 38, 57, 76};

// Lettering of the maker's name: silver with a dark horizon across its
// middle, like polished metal reflecting sky and ground.
constexpr int kNameCell = 3;
constexpr int kNameGap = 4;
constexpr int kNameTop = 150;
constexpr std::array<int, kGlyphRows* kNameCell> kNameRows = {255, 255, 236, 236, 221, 221, 208,
                                                              192, 176, 160, 80,  112, 128, 144,
                                                              160, 176, 192, 208, 221, 236, 176};

Point at(int x, int y) {
  return {kCentreX + x, y};
}

// Paints a facet with a vertical gradient of the ramp between two levels
// (0..4095), dithered so the few colours blend.
void shade_facet(Canvas& canvas, Point a, Point b, Point c, int top_level, int bottom_level) {
  const int top = std::min({a.y, b.y, c.y});
  const int height = std::max({a.y, b.y, c.y}) - top + 1;
  fill_triangle(a, b, c, [&](int x, int y) {
    const int level = top_level + (bottom_level - top_level) * (y - top) / height;
    canvas.set(x, y, kAmethyst[dithered_step(level, static_cast<int>(kAmethyst.size()), x, y)]);
  });
}

void draw_crown(Canvas& canvas) {
  for (int i = 0; i < 4; ++i) {
    const Point table_left = at(kTableXs[i], kTableY);
    const Point table_right = at(kTableXs[i + 1], kTableY);
    const Point girdle_left = at(kGirdleXs[i], kGirdleY);
    const Point girdle_right = at(kGirdleXs[i + 1], kGirdleY);
    // Light falls from the upper left: the crown dims from left to right,
    // and the facets tilted toward the light outshine their neighbours.
    const int lean = 3000 - 420 * i;
    if (i < 2) {
      shade_facet(canvas, table_left, girdle_left, girdle_right, lean, lean - 900);
      shade_facet(canvas, table_left, table_right, girdle_right, lean + 700, lean - 300);
    } else {
      shade_facet(canvas, table_right, girdle_left, girdle_right, lean - 500, lean - 1400);
      shade_facet(canvas, table_left, table_right, girdle_left, lean + 300, lean - 600);
    }
  }
}

void draw_girdle(Canvas& canvas) {
  for (int y = kGirdleY; y < kGirdleBottomY; ++y) {
    for (int x = kGirdleXs.front(); x < kGirdleXs.back(); ++x) {
      const int level = 3400 -
                        (x - kGirdleXs.front()) * 2000 / (kGirdleXs.back() - kGirdleXs.front()) -
                        (y - kGirdleY) * 300;
      canvas.set(
          kCentreX + x, y,
          kAmethyst[dithered_step(level, static_cast<int>(kAmethyst.size()), kCentreX + x, y)]);
    }
  }
}

void draw_pavilion(Canvas& canvas) {
  const Point culet = at(0, kCuletY);
  for (int i = 0; i + 1 < static_cast<int>(kPavilionXs.size()); ++i) {
    // Facets alternate bright and dark, the fire of a cut stone.
    const int base = i % 2 == 0 ? 2200 : 1000;
    const int lean = 500 - 120 * i;
    shade_facet(canvas, at(kPavilionXs[i], kGirdleBottomY), at(kPavilionXs[i + 1], kGirdleBottomY),
                culet, base + lean + 600, base + lean - 700);
  }
}

// The cut lines between facets, in a pale violet that keeps the stone crisp
// against the black.
void draw_edges(Canvas& canvas) {
  const Rgb edge = kAmethyst[7];
  auto plot = [&](int x, int y) { canvas.set(x, y, edge); };
  draw_line(at(kTableXs.front(), kTableY), at(kTableXs.back() - 1, kTableY), plot);
  for (std::size_t i = 0; i < kTableXs.size(); ++i) {
    draw_line(at(kTableXs[i], kTableY), at(kGirdleXs[i], kGirdleY), plot);
  }
  draw_line(at(kGirdleXs.front(), kGirdleY), at(kGirdleXs.back() - 1, kGirdleY), plot);
  draw_line(at(kGirdleXs.front(), kGirdleBottomY), at(kGirdleXs.back() - 1, kGirdleBottomY), plot);
  for (int x : kPavilionXs)
    draw_line(at(x, kGirdleBottomY), at(0, kCuletY), plot);
}

// A four-pointed glint of light on the stone.
void draw_glint(Canvas& canvas, int x, int y, int arm) {
  for (int d = -arm; d <= arm; ++d) {
    const Rgb colour = std::abs(d) <= arm / 2 ? kWhite : kAmethyst[8];
    canvas.set(x + d, y, colour);
    canvas.set(x, y + d, colour);
  }
}

void draw_name(Canvas& canvas, std::string_view name) {
  const int width = text_columns(name) * kNameCell + (static_cast<int>(name.size()) - 1) * kNameGap;
  const int left = kCentreX - width / 2;
  const auto cells = glyph_cells(name);
  auto cell_left = [&](const GlyphCell& cell) {
    return left + cell.column * kNameCell + cell.letter * kNameGap;
  };
  // A dark violet rim all round sets the silver off from the black.
  for (const GlyphCell& cell : cells) {
    canvas.fill_rect(cell_left(cell) - 1, kNameTop + cell.row * kNameCell - 1, kNameCell + 2,
                     kNameCell + 2, kAmethyst[1]);
  }
  for (const GlyphCell& cell : cells) {
    for (int y = 0; y < kNameCell; ++y) {
      const int row = cell.row * kNameCell + y;
      canvas.fill_rect(cell_left(cell), kNameTop + row, kNameCell, 1, grey(kNameRows[row]));
    }
  }
}

// A faint violet glow behind the stone, dithered out into the black: an
// ellipse half again as wide as it is high, like the stone.
void draw_glow(Canvas& canvas) {
  constexpr int kGlowY = (kTableY + kCuletY) / 2;
  constexpr int kRadius = 64;
  constexpr int kHalfWidth = kRadius * 3 / 2;
  for (int y = kGlowY - kRadius; y <= kGlowY + kRadius; ++y) {
    for (int x = kCentreX - kHalfWidth; x <= kCentreX + kHalfWidth; ++x) {
      const int dx = (x - kCentreX) * 2 / 3;
      const int dy = y - kGlowY;
      const int distance = isqrt(dx * dx + dy * dy);
      if (distance >= kRadius) continue;
      const int level = (kRadius - distance) * 4095 / kRadius;
      const int step = dithered_step(level * 3 / 4, 3, x, y);
      if (step > 0) canvas.set(x, y, kAmethyst[step - 1]);
    }
  }
}

}  // namespace

Canvas draw_maker_logo() {
  Canvas logo(kScreenWidth, kScreenHeight, kBlack);
  draw_glow(logo);
  draw_crown(logo);
  draw_girdle(logo);
  draw_pavilion(logo);
  draw_edges(logo);
  draw_glint(logo, kCentreX - 42, kTableY, 6);
  draw_glint(logo, kCentreX + 74, kGirdleY + 2, 4);
  draw_name(logo, "VOXMARRA");
  return logo;
}
