// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "game_colours.h"
#include "greys.h"

namespace {

// Everything below is in units of the 48-pixel icon.
constexpr double kGrid = 48;
constexpr int kSamples = 4;  // per pixel and axis; exact for edges on the 48-unit grid

struct Box {
  double left, top, right, bottom;
  bool holds(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The tile, with rounded corners and a one-unit rim.
constexpr Box kTile{2, 2, 46, 46};
constexpr double kTileRadius = 6;
constexpr Rgb kTileTop{38, 42, 86};
constexpr Rgb kTileBottom{10, 10, 26};
constexpr Rgb kTileRim{78, 86, 150};

// Two courses of bricks, the middle one of the lower course knocked out.
struct Brick {
  Box box;
  Rgb face;
};
constexpr std::array<Brick, 5> kBricks = {{
    {{7, 8, 17, 14}, kBrickFaces[0]},
    {{19, 8, 29, 14}, kBrickFaces[1]},
    {{31, 8, 41, 14}, kBrickFaces[2]},
    {{7, 16, 17, 22}, kBrickFaces[3]},
    {{31, 16, 41, 22}, kBrickFaces[4]},
}};

// The ball rises towards the gap; the paddle waits below.
constexpr double kBallX = 24;
constexpr double kBallY = 30;
constexpr double kBallRadius = 4;
constexpr Box kPaddle{13, 37, 35, 41};
constexpr double kPaddleCap = 3;

bool inside_rounded(const Box& box, double radius, double x, double y) {
  if (!box.holds(x, y)) return false;
  const double cx = std::clamp(x, box.left + radius, box.right - radius);
  const double cy = std::clamp(y, box.top + radius, box.bottom - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

Rgb tile_colour(double x, double y) {
  const Box inner{kTile.left + 1, kTile.top + 1, kTile.right - 1, kTile.bottom - 1};
  if (!inside_rounded(inner, kTileRadius - 1, x, y)) return kTileRim;
  const int weight =
      static_cast<int>(std::floor((y - inner.top) / (inner.bottom - inner.top) * 256));
  return mix(kTileTop, kTileBottom, std::clamp(weight, 0, 256));
}

// A brick lit from the upper left, as the game's own: light top and left edges, dark bottom and
// right ones, one unit wide.
Rgb brick_colour(const Brick& brick, double x, double y) {
  const Box& b = brick.box;
  if (y < b.top + 1 || x < b.left + 1) return mix(brick.face, kWhite, 120);
  if (y >= b.bottom - 1 || x >= b.right - 1) return mix(brick.face, kBlack, 110);
  return brick.face;
}

// A polished steel sphere lit from the upper left and a little in front, with a glint.
Rgb ball_colour(double x, double y) {
  const double nx = (x - kBallX) / kBallRadius;
  const double ny = (y - kBallY) / kBallRadius;
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  constexpr double kLx = -0.48, kLy = -0.58, kLz = 0.66;
  const double diffuse = std::max(0.0, nx * kLx + ny * kLy + nz * kLz);
  const double glint = std::pow(diffuse, 24);
  const double level = std::min(1.0, 0.22 + 0.62 * diffuse + 0.5 * glint);
  return grey(static_cast<int>(std::lround(level * 255)));
}

// The game's paddle: a steel rod bright under its top edge, darker caps at both ends.
Rgb paddle_colour(double x, double y) {
  static constexpr std::array<int, 4> kRod = {236, 200, 150, 96};
  static constexpr std::array<int, 4> kCap = {200, 160, 120, 72};
  const int row = std::clamp(static_cast<int>(std::floor(y - kPaddle.top)), 0, 3);
  const bool cap = x < kPaddle.left + kPaddleCap || x >= kPaddle.right - kPaddleCap;
  return grey(cap ? kCap[row] : kRod[row]);
}

// The colour at a point of the icon, or nothing where the icon is transparent.
std::optional<Rgb> colour_at(double x, double y) {
  if (kPaddle.holds(x, y)) return paddle_colour(x, y);
  const double dx = x - kBallX;
  const double dy = y - kBallY;
  if (dx * dx + dy * dy < kBallRadius * kBallRadius) return ball_colour(x, y);
  for (const Brick& brick : kBricks) {
    if (brick.box.holds(x, y)) return brick_colour(brick, x, y);
  }
  if (inside_rounded(kTile, kTileRadius, x, y)) return tile_colour(x, y);
  return std::nullopt;
}

}  // namespace

RgbaImage draw_icon(int size) {
  RgbaImage image(size, size);
  const double unit = kGrid / (size * kSamples);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int red = 0, green = 0, blue = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (px * kSamples + sx + 0.5) * unit;
          const double y = (py * kSamples + sy + 0.5) * unit;
          if (const std::optional<Rgb> c = colour_at(x, y)) {
            red += c->red;
            green += c->green;
            blue += c->blue;
            ++covered;
          }
        }
      }
      std::uint8_t* p = image.at(px, py);
      if (covered == 0) continue;  // transparent black
      p[0] = static_cast<std::uint8_t>((red + covered / 2) / covered);
      p[1] = static_cast<std::uint8_t>((green + covered / 2) / covered);
      p[2] = static_cast<std::uint8_t>((blue + covered / 2) / covered);
      p[3] = static_cast<std::uint8_t>((covered * 255 + kSamples * kSamples / 2) /
                                       (kSamples * kSamples));
    }
  }
  return image;
}
