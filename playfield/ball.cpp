// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/ball.h"

#include "core/layout.h"
#include "core/sounds.h"
#include "core/world.h"
#include "playfield/bonus.h"
#include "playfield/game_end.h"

namespace quillox {
namespace {

constexpr std::string_view kNormalPicture = "micek";

}  // namespace

Ball::Ball(SpriteEngine& engine, World& world) : Sprite(engine, kRole), world_(world) {
  BindImage(world.images.Find(kNormalPicture));
  MoveTo(kScreenCentreX - HalfWidth(), kPaddleTop - Height());
  SetZ(DrawingDepth(kRole));
}

void AddBall(World& world) {
  if (world.counters.ballsInPlay != 0) return;
  ++world.counters.ballsInPlay;
  Ball& ball = world.sprites.Create<Ball>(world);
  // The generator is seeded anew from the clock at every serve, so a serve's direction depends
  // on the moment it comes, not on the bonuses drawn before it.
  world.random.Seed(world.clock.Ticks());
  ball.directionX = world.random.Next(2) == 0 ? 1 : -1;
  ball.directionY = -1;
}

void Ball::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (world_.flags.clearPlayfield) Kill();
  // Quirk: the picture follows the bonus, but the box keeps the size it was made with
  // (docs/quirks.md).
  const std::string_view bonusPicture = EffectsOf(world_.counters.bonus).ballPicture;
  const std::string_view picture = bonusPicture.empty() ? kNormalPicture : bonusPicture;
  if (image->name != picture) image = &world_.images.Find(picture);
  // Quirk: a pause stops the ball and the player only; the serve glide, the demo player and
  // the sliding bricks go on (docs/quirks.md).
  if (world_.flags.paused) return;

  Move(elapsed);
  Bounce();
  // Quirk: lost before the paddle is tested, so a ball that passes the loss line in one long
  // step is not saved by the paddle (docs/quirks.md).
  if (Y() > kLossLine - Height()) Lose();
  TestCollisions();
  world_.counters.ballX = X();
}

void Ball::Move(int32_t elapsed) {
  const GameCounters& c = world_.counters;
  if (world_.flags.ballLaunched) {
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
    PlaySound(world_, Sound::kWallBounce);
  }
  if (X() > kFieldRight - Width()) {
    directionX = -directionX;
    SetX(kFieldRight - Width());
    PlaySound(world_, Sound::kWallBounce);
  }
  if (Y() < kFieldTop) {
    directionY = -directionY;
    SetY(kFieldTop);
    PlaySound(world_, Sound::kWallBounce);
  }
}

void Ball::Lose() {
  EndBonus(world_.counters.bonus);
  Kill();
  GameCounters& c = world_.counters;
  --c.ballsInPlay;
  PlaySound(world_, Sound::kBallLost);
  // The player feels the loss in the hands too, unless the sounds are off (the player asked for
  // quiet) or the demo plays (nobody holds the pad).
  if (world_.settings.soundOn && !world_.flags.demoMode) world_.input.PulsePad();
  if (c.ballsInPlay != 0) return;
  world_.flags.ballLaunched = false;
  --c.lives;
  if (c.lives != -1) {
    world_.flags.servePending = true;  // the paddle glides to the centre and serves again
  } else {
    EndGame(world_, /*allLevelsDone=*/false);
  }
}

void Ball::OnCollide(Sprite& other) {
  if (other.Role() != SpriteRole::kPaddle) return;
  PlaySound(world_, Sound::kPaddleBounce);
  // Only the mouse and the joystick set these states: in keyboard mode the ball keeps its course.
  const InputStateSet& states = world_.input.States();
  if (states[kStateLeft]) directionX = -1;
  if (states[kStateRight]) directionX = 1;
  directionY = -directionY;
  SetY(kPaddleTop - Height());
}

}  // namespace quillox
