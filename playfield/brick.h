// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A brick. It does all the work of a hit itself: it finds the ball in its own collision test,
// turns it, breaks, scores, and starts the next level when it was the last one.
#include "sprites/sprite.h"

namespace quillox {

struct Play;

class Brick final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kBrick;

  // A brick showing "kostka<kind>" at a level cell.
  Brick(SpriteEngine& engine, Play& play, char kind, double x, double y);
  void Advance(int32_t elapsed) override;
  void OnCollide(Sprite& other) override;

  int32_t directionX = 0;  // +1 or -1 while sliding (level 30, a pack's sliding row), 0 otherwise

 private:
  Play& play_;
};

}  // namespace quillox
