// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string_view>

#include "brick_lettering.h"
#include "game_colours.h"
#include "greys.h"
#include "pictures.h"
#include "stone_wall.h"

namespace {

// The band down the left of the help pages is a small picture of the game
// itself: a wall of bricks, the ball on its way up and the paddle it left.
constexpr Rect kBand = {1, 0, 83, 199};
constexpr Rect kField = {12, 18, 71, 181};

// Bricks at a third of their size: a 5 x 3 face and a joint on the right and
// below, ten to a row like the field's fourteen.
constexpr int kMiniBrickWidth = 6;
constexpr int kMiniBrickHeight = 4;
constexpr int kWallTop = 30;
// A wall half played: digits are brick numbers, dots bricks already broken.
constexpr std::array<std::string_view, 7> kWall = {
    "9999999999", "3333333333", "2222222222", "1111111111",
    "55.5555555", "44..444.44", "7..7777..7",
};

// The ball, five pixels across, in the steel greys of the real one; 0 marks
// the corners left to the field.
constexpr std::array<std::array<int, 5>, 5> kMiniBall = {{
    {0, 208, 236, 176, 0},
    {208, 255, 221, 160, 128},
    {192, 221, 192, 144, 112},
    {144, 176, 144, 112, 96},
    {0, 128, 112, 96, 0},
}};
constexpr int kBallLeft = 40;
constexpr int kBallTop = 118;

constexpr int kPaddleLeft = 33;
constexpr int kPaddleTop = 175;
constexpr int kPaddleWidth = 15;
constexpr std::array<int, 3> kPaddleRows = {221, 176, 96};

// Where the ball has been: off the paddle up to the left wall and back,
// dotted and fading with age.
constexpr int kBounceX = 14;
constexpr int kBounceY = 148;

constexpr BrickLettering kTitleStyle = {2, 2, 1, kLetterShadow, kGameTitleBricks};
constexpr int kTitleRight = 307;
constexpr int kTitleTop = 14;

void draw_mini_wall(Canvas& canvas) {
  for (int row = 0; row < static_cast<int>(kWall.size()); ++row) {
    for (int column = 0; column < static_cast<int>(kWall[row].size()); ++column) {
      const char brick = kWall[row][column];
      if (brick == '.') continue;
      const int left = kField.left + column * kMiniBrickWidth;
      const int top = kWallTop + row * kMiniBrickHeight;
      const Rgb face = kBrickFaces[brick - '1'];
      // At this size a lit top row is all the bevel there is room for.
      canvas.fill_rect(left, top, kMiniBrickWidth - 1, 1, mix(face, kWhite, 110));
      canvas.fill_rect(left, top + 1, kMiniBrickWidth - 1, kMiniBrickHeight - 2, face);
    }
  }
}

void draw_trail(Canvas& canvas) {
  const int ball_centre_x = kBallLeft + 2;
  const int ball_centre_y = kBallTop + 2;
  const int paddle_centre_x = kPaddleLeft + kPaddleWidth / 2;
  // Dots every four pixels along the path, counted back from the ball.
  int age = 0;
  for (int y = ball_centre_y + 6; y < kPaddleTop - 1; y += 4, ++age) {
    const int x = y <= kBounceY ? ball_centre_x - (y - ball_centre_y)
                                : kBounceX + (y - kBounceY) * (paddle_centre_x - kBounceX) /
                                                 (kPaddleTop - kBounceY);
    canvas.set(x, y, grey(age < 3 ? 144 : age < 7 ? 112 : 80));
  }
}

void draw_mini_ball(Canvas& canvas) {
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      if (kMiniBall[y][x] != 0) canvas.set(kBallLeft + x, kBallTop + y, grey(kMiniBall[y][x]));
    }
  }
}

void draw_mini_paddle(Canvas& canvas) {
  for (int y = 0; y < static_cast<int>(kPaddleRows.size()); ++y) {
    canvas.fill_rect(kPaddleLeft, kPaddleTop + y, kPaddleWidth, 1, grey(kPaddleRows[y]));
  }
}

}  // namespace

Canvas draw_help_backdrop() {
  Canvas backdrop(320, 200, kBlack);
  draw_stone_wall(backdrop, kBand, 0xC0FFEEu);
  // Joints down both sides close the stones cut by the band's edges.
  backdrop.fill_rect(kBand.left, kBand.top, 1, kBand.bottom + 1, kMortar);
  backdrop.fill_rect(kBand.right, kBand.top, 1, kBand.bottom + 1, kMortar);
  draw_sunken_field(backdrop, kField);
  draw_mini_wall(backdrop);
  draw_trail(backdrop);
  draw_mini_ball(backdrop);
  draw_mini_paddle(backdrop);
  draw_lettering(backdrop, kGameTitle, kTitleRight - lettering_width(kGameTitle, kTitleStyle),
                 kTitleTop, kTitleStyle);
  return backdrop;
}
