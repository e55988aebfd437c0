// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ball: rides on the paddle until launched, then flies diagonally, bounces off the walls and
// the paddle, and is lost below the paddle.
#include "sprites/sprite.h"

namespace quillox {

struct Play;

class Ball final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kBall;

  Ball(SpriteEngine& engine, Play& play);
  void Advance(int32_t elapsed) override;
  void OnCollide(Sprite& other) override;

  int32_t directionX = 0;  // -1 left, +1 right
  int32_t directionY = 0;  // -1 up, +1 down

 private:
  void Move(int32_t elapsed);
  void Bounce();
  void Lose();

  Play& play_;
};

// Serves a ball on the paddle unless one is in play.
void AddBall(Play& play);

}  // namespace quillox
