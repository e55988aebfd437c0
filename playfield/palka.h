#pragma once
// The paddle: moved by the player or the demo, kept between the walls, and gliding to the centre
// to serve a ball after a new game, a lost ball or a cleared level.
#include "playfield/sprite.h"

namespace quillox {

class MainForm;

class Palka : public Sprite {
 public:
  Palka(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "Palka"; }
  void Advance(int32_t elapsed) override;

 private:
  void Bind(const char* image);
  void PlayerControl(double step);
  void DemoPlayer(double step);
  void ServeGlide(int32_t elapsed);

  MainForm& form_;
};

// Makes the paddle at X 164, right of the centre it will glide to.
void AddPaddle(MainForm& form);

}  // namespace quillox
