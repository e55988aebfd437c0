#pragma once
// The ball: rides on the paddle until launched, then flies diagonally, bounces off the walls and
// the paddle, and is lost below the paddle.
#include "playfield/sprite.h"

namespace quillox {

class MainForm;

class Micek : public Sprite {
 public:
  Micek(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "Micek"; }
  void Advance(int32_t elapsed) override;
  void OnCollide(Sprite& other) override;

  int32_t DirectionX = 0;  // -1 left, +1 right
  int32_t DirectionY = 0;  // -1 up, +1 down

 private:
  void Move(int32_t elapsed);
  void Bounce();
  void Lose();

  MainForm& form_;
};

// Serves a ball on the paddle unless one is in play.
void AddBall(MainForm& form);

}  // namespace quillox
