#include "playfield/micek.h"

#include "app/main_form.h"
#include "media/sounds.h"
#include "playfield/game_end.h"
#include "playfield/palka.h"
#include "playfield/scoring.h"

namespace quillox {
namespace {

constexpr double kLeftWall = 20;
constexpr double kRightWall = 298;
constexpr double kCeiling = 19;
constexpr double kPaddleTop = 173;
constexpr double kLossLine = 185;

}  // namespace

Micek::Micek(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage("micek"));
  X = 160 - Width / 2;
  Y = kPaddleTop - Height;
  SetZ(2);
}

void AddBall(MainForm& form) {
  if (form.game.BallsInPlay != 0) return;
  ++form.game.BallsInPlay;
  Micek& ball = form.DirectSprite.Create<Micek>(form);
  form.random.Seed(form.platform.clock.Ticks());
  ball.DirectionX = form.random.Next(2) == 0 ? 1 : -1;
  ball.DirectionY = -1;
}

void Micek::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (form_.flags.ClearPlayfield) Kill();
  // The picture follows the super ball; the box keeps the size it was made with.
  if (form_.game.BonusKind == kBonusSuperBall) {
    Image = &form_.ImageList.FindImage("micek2");
  } else if (Image->Name != "micek") {
    Image = &form_.ImageList.FindImage("micek");
  }
  if (form_.flags.Paused) return;

  Move(elapsed);
  Bounce();
  // Lost before the paddle is tested: a ball that passes the loss line in one long step is not
  // saved by the paddle.
  if (Y > kLossLine - Height) Lose();
  TestCollisions();
  form_.game.BallX = X;
}

void Micek::Move(int32_t elapsed) {
  const GameCounters& g = form_.game;
  if (form_.flags.BallLaunched) {
    const double step = g.BallSpeed / 1000.0 * elapsed;
    X += DirectionX * step;
    Y += DirectionY * step;
  } else {  // riding on the paddle
    X = (g.PaddleWidth / 2u) + g.PaddleX - Width / 2;
    Y = kPaddleTop - Height;
  }
}

// The three walls are independent: a ball in a corner turns on both axes, with a sound for each.
void Micek::Bounce() {
  if (X < kLeftWall) {
    DirectionX = -DirectionX;
    X = kLeftWall;
    PlaySound(form_, "bum2");
  }
  if (X > kRightWall - Width) {
    DirectionX = -DirectionX;
    X = kRightWall - Width;
    PlaySound(form_, "bum2");
  }
  if (Y < kCeiling) {
    DirectionY = -DirectionY;
    Y = kCeiling;
    PlaySound(form_, "bum2");
  }
}

void Micek::Lose() {
  EndBonus(form_);
  Kill();
  GameCounters& g = form_.game;
  --g.BallsInPlay;
  PlaySound(form_, "cinel");
  if (g.BallsInPlay != 0) return;
  form_.flags.BallLaunched = false;
  --g.Lives;
  if (g.Lives != -1) {
    form_.flags.ServePending = true;  // the paddle glides to the centre and serves again
  } else {
    EndGame(form_, /*allLevelsDone=*/false);
  }
}

void Micek::OnCollide(Sprite& other) {
  if (dynamic_cast<Palka*>(&other) == nullptr) return;
  PlaySound(form_, "bum3");
  // Only the mouse and the joystick set these states: in keyboard mode the ball keeps its course.
  const InputStateSet& states = form_.DirectInput.InputStates();
  if (states[StateLeft]) DirectionX = -1;
  if (states[StateRight]) DirectionX = 1;
  DirectionY = -DirectionY;
  Y = kPaddleTop - Height;
}

}  // namespace quillox
