// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paddle: moved by the player or the demo, kept between the walls, and gliding to the centre
// to serve a ball after a new game, a lost ball or a cleared level.
#include <string_view>

#include "sprites/sprite.h"

namespace quillox {

struct Play;

class Paddle final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kPaddle;

  Paddle(SpriteEngine& engine, Play& play);
  void Advance(int32_t elapsed) override;

 private:
  void Bind(std::string_view picture);
  void PlayerControl(double step);
  void DemoPlayer(double step);
  void ServeGlide(int32_t elapsed);

  Play& play_;
};

// Makes the paddle at X 164, right of the centre it will glide to.
void AddPaddle(Play& play);

}  // namespace quillox
