#pragma once
// The play field's background: the walls and the dark field the ball plays on.
#include "playfield/sprite.h"

namespace quillox {

class MainForm;

class Pozadi : public Sprite {
 public:
  Pozadi(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "Pozadi"; }
  void Advance(int32_t elapsed) override;

 private:
  MainForm& form_;
};

// Makes the background at (0, 0), under everything else.
void AddBackground(MainForm& form);

}  // namespace quillox
