#include "playfield/kostka.h"

#include <string>

#include "app/main_form.h"
#include "media/sounds.h"
#include "playfield/level_loader.h"
#include "playfield/micek.h"
#include "playfield/scoring.h"

namespace quillox {
namespace {

constexpr double kLeftWall = 20;
constexpr double kRightWall = 298;

}  // namespace

Kostka::Kostka(SpriteEngine& engine, MainForm& form, char kind, double x, double y)
    : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage(std::string("kostka") + kind));
  X = x;
  Y = y;
  SetZ(1);
}

void Kostka::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (form_.flags.ClearPlayfield) Kill();
  // Tested where the brick stood before this frame's slide.
  TestCollisions();
  if (!form_.flags.MovingBricks) return;
  // The walls are tested before the move, so a brick may end a step beyond a wall and is pulled
  // back on its next one. Sliding goes on through pauses, serves and after the game.
  if (X < kLeftWall) {
    DirectionX = -DirectionX;
    X = kLeftWall;
  }
  if (X > kRightWall - Width) {
    DirectionX = -DirectionX;
    X = kRightWall - Width;
  }
  X += DirectionX * (form_.game.BallSpeed / 1000.0) * elapsed;
}

void Kostka::OnCollide(Sprite& other) {
  auto* ball = dynamic_cast<Micek*>(&other);
  if (ball == nullptr) return;
  // Every hit turns the ball vertically, whichever face it meets; the super ball passes through.
  // A hit does not move the ball, so two bricks hit in one frame cancel each other's turn.
  if (form_.game.BonusKind != kBonusSuperBall) ball->DirectionY = -ball->DirectionY;
  Kill();
  ScoreBrick(form_);
  PlaySound(form_, "bum");
  if (--form_.game.BricksLeft != 0) return;
  // The last brick: the next level is loaded right here, in the middle of the sprite pass. Its
  // bricks first move and test in the next frame.
  form_.flags.ServePending = true;
  form_.flags.BallLaunched = false;
  LoadLevel(form_, 0);
}

}  // namespace quillox
