// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/ball.h"

#include "core/layout.h"
#include "core/play.h"
#include "core/sounds.h"
#include "playfield/bonus.h"
#include "playfield/game_end.h"

namespace quillox {
namespace {

constexpr std::string_view kNormalPicture = "micek";

}  // namespace

Ball::Ball(SpriteEngine& engine, Play& play) : Sprite(engine, kRole), play_(play) {
  BindImage(play.images.Find(kNormalPicture));
  MoveTo(kScreenCentreX - HalfWidth(), kPaddleTop - Height());
  SetZ(DrawingDepth(kRole));
}

void AddBall(Play& play) {
  if (play.counters.ballsInPlay != 0) return;
  ++play.counters.ballsInPlay;
  Ball& ball = play.sprites.Create<Ball>(play);
  // The generator is seeded anew from the clock at every serve, so a serve's direction depends
  // on the moment it comes, not on the bonuses drawn before it.
  play.random.Seed(play.clock.Ticks());
  ball.directionX = play.random.Next(2) == 0 ? 1 : -1;
  ball.directionY = -1;
}

void Ball::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (play_.flags.clearPlayfield) Kill();
  // Quirk: the picture follows the bonus, but the box keeps the size it was made with
  // (docs/quirks.md).
  const std::string_view bonusPicture = EffectsOf(play_.counters.bonus).ballPicture;
  const std::string_view picture = bonusPicture.empty() ? kNormalPicture : bonusPicture;
  if (image->name != picture) image = &play_.images.Find(picture);
  // Quirk: a pause stops the ball and the player only; the serve glide, the demo player and
  // the sliding bricks go on (docs/quirks.md).
  if (play_.flags.paused) return;

  Move(elapsed);
  Bounce();
  // Quirk: lost before the paddle is tested, so a ball that passes the loss line in one long
  // step is not saved by the paddle (docs/quirks.md).
  if (Y() > kLossLine - Height()) Lose();
  TestCollisions();
  play_.counters.ballX = X();
}

void Ball::Move(int32_t elapsed) {
  const GameCounters& c = play_.counters;
  if (play_.flags.ballLaunched) {
    const double step = c.ballSpeed / 1000.0 * elapsed;
    MoveTo(X() + directionX * step, Y() + directionY * step);
  } else {  // riding on the paddle
    const int32_t paddleHalf = c.paddleWidth / 2;
    MoveTo(paddleHalf + c.paddleX - HalfWidth(), kPaddleTop - Height());
  }
}

// The three walls are independent: a ball in a corner turns on both axes, with a sound for each.
void Ball::Bounce() {
  if (X() < kFieldLeft) {
    directionX = -directionX;
    SetX(kFieldLeft);
    play_.sounds.Play(Sound::kWallBounce);
  }
  if (X() > kFieldRight - Width()) {
    directionX = -directionX;
    SetX(kFieldRight - Width());
    play_.sounds.Play(Sound::kWallBounce);
  }
  if (Y() < kFieldTop) {
    directionY = -directionY;
    SetY(kFieldTop);
    play_.sounds.Play(Sound::kWallBounce);
  }
}

void Ball::Lose() {
  EndBonus(play_.counters.bonus);
  Kill();
  GameCounters& c = play_.counters;
  --c.ballsInPlay;
  play_.sounds.Play(Sound::kBallLost);
  // The player feels the loss in the hands too, unless the sounds are off (the player asked for
  // quiet) or the demo plays (nobody holds the pad).
  if (play_.sounds.On() && !play_.flags.demoMode && !play_.flags.watchingReplay) {
    play_.input.PulsePad();
  }
  if (c.ballsInPlay != 0) return;
  play_.flags.ballLaunched = false;
  --c.lives;
  if (c.lives != -1) {
    play_.flags.servePending = true;  // the paddle glides to the centre and serves again
  } else {
    EndGame(play_, /*allLevelsDone=*/false);
  }
}

void Ball::OnCollide(Sprite& other) {
  if (other.Role() != SpriteRole::kPaddle) return;
  play_.sounds.Play(Sound::kPaddleBounce);
  // Only the mouse and the joystick set these states: in keyboard mode the ball keeps its course.
  const InputStateSet& states = play_.input.States();
  if (states[kStateLeft]) directionX = -1;
  if (states[kStateRight]) directionX = 1;
  directionY = -directionY;
  SetY(kPaddleTop - Height());
}

}  // namespace quillox
