// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <span>

#include "game_colours.h"
#include "greys.h"
#include "int_math.h"
#include "pictures.h"

namespace {

constexpr int kBallSize = 15;

// Positions are measured in half pixels from the centre of the square, so the
// disc of radius 7.5 pixels is exact in integers.
constexpr int kRadius = 15;

// Light comes from the upper left and a little in front.
constexpr int kLightX = -5;
constexpr int kLightY = -6;
constexpr int kLightZ = 8;
constexpr int kLightLength = 168;  // |(kLightX, kLightY, kLightZ)| * kRadius, rounded

// Shades a lit sphere with a ramp from its darkest to its brightest colour;
// the corners outside the disc keep the key colour so only the ball is drawn.
Canvas shaded_ball(Rgb key, std::span<const Rgb> ramp) {
  Canvas ball(kBallSize, kBallSize, key);
  for (int y = 0; y < kBallSize; ++y) {
    for (int x = 0; x < kBallSize; ++x) {
      const int dx = 2 * x - (kBallSize - 1);
      const int dy = 2 * y - (kBallSize - 1);
      const int distance2 = dx * dx + dy * dy;
      if (distance2 >= kRadius * kRadius) continue;
      const int dz = isqrt(kRadius * kRadius - distance2);
      const int lambert = kLightX * dx + kLightY * dy + kLightZ * dz;
      // Diffuse light with a squared falloff keeps the lit side broad and the
      // terminator soft; the few brightest steps are left to the glint.
      const int diffuse = std::max(lambert, 0) * 64 / kLightLength;  // 0..64
      const int level = 400 + diffuse * 20 + diffuse * diffuse * 1800 / 4096;
      const int glint = diffuse > 60 ? 4095 : diffuse > 57 ? 3600 : 0;
      const int step = dithered_step(std::max(level, glint), static_cast<int>(ramp.size()), x, y);
      ball.set(x, y, ramp[step]);
    }
  }
  return ball;
}

}  // namespace

Canvas draw_grey_ball() {
  static constexpr std::array<Rgb, 12> kSteel = {grey(64),  grey(80),  grey(96),  grey(112),
                                                 grey(128), grey(144), grey(160), grey(176),
                                                 grey(192), grey(208), grey(236), grey(255)};
  return shaded_ball(kBlack, kSteel);
}

Canvas draw_green_ball() {
  static constexpr std::array<Rgb, 10> kGreen = {{{20, 72, 20},
                                                  {28, 96, 24},
                                                  {36, 120, 32},
                                                  {48, 144, 40},
                                                  {64, 168, 52},
                                                  {88, 192, 72},
                                                  {120, 216, 100},
                                                  {168, 236, 150},
                                                  {220, 252, 210},
                                                  {255, 255, 255}}};
  return shaded_ball(kFieldBlack, kGreen);
}
