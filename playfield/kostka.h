#pragma once
// A brick. It does all the work of a hit itself: it finds the ball in its own collision test,
// turns it, breaks, scores, and starts the next level when it was the last one.
#include "playfield/sprite.h"

namespace quillox {

class MainForm;

class Kostka : public Sprite {
 public:
  // A brick showing "kostka<kind>" at a level cell.
  Kostka(SpriteEngine& engine, MainForm& form, char kind, double x, double y);
  std::string_view ClassName() const override { return "Kostka"; }
  void Advance(int32_t elapsed) override;
  void OnCollide(Sprite& other) override;

  int32_t DirectionX = 0;  // +1 or -1 while sliding (level 30), 0 otherwise

 private:
  MainForm& form_;
};

}  // namespace quillox
