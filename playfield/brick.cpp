// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/brick.h"

#include <string>

#include "core/layout.h"
#include "core/play.h"
#include "core/sounds.h"
#include "playfield/ball.h"
#include "playfield/bonus.h"
#include "playfield/level_loader.h"
#include "playfield/scoring.h"

namespace quillox {

Brick::Brick(SpriteEngine& engine, Play& play, char kind, double cellX, double cellY)
    : Sprite(engine, kRole), play_(play) {
  BindImage(play.images.Find(std::string("kostka") + kind));
  MoveTo(cellX, cellY);
  SetZ(DrawingDepth(kRole));
}

void Brick::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (play_.flags.clearPlayfield) Kill();
  // Quirk: tested where the brick stood before this frame's slide, and against where the ball
  // stands now: a brick made before the ball moves first, so it sees the ball's previous
  // position (docs/quirks.md).
  TestCollisions();
  if (!play_.flags.movingBricks) return;
  // The walls are tested before the move, so a brick may end a step beyond a wall and is pulled
  // back on its next one. Sliding goes on through pauses, serves and after the game.
  if (X() < kFieldLeft) {
    directionX = -directionX;
    SetX(kFieldLeft);
  }
  if (X() > kFieldRight - Width()) {
    directionX = -directionX;
    SetX(kFieldRight - Width());
  }
  SetX(X() + directionX * (play_.counters.ballSpeed / 1000.0) * elapsed);
}

void Brick::OnCollide(Sprite& other) {
  auto* ball = SpriteAs<Ball>(other);
  if (ball == nullptr) return;
  // Quirk: every hit turns the ball vertically, whichever face it meets, and a hit does not move
  // the ball, so two bricks hit in one frame cancel each other's turn and three turn it once
  // (docs/quirks.md). A bonus may let the ball pass through.
  if (!EffectsOf(play_.counters.bonus).ballPassesBricks) ball->directionY = -ball->directionY;
  Kill();
  ScoreBrick(play_.counters, play_.random, play_.settings.Hidden());
  play_.sounds.Play(Sound::kBrickBroken);
  if (--play_.counters.bricksLeft != 0) return;
  // Quirk: the last brick loads the next level right here, in the middle of the sprite pass; its
  // bricks first move and test in the next frame (docs/quirks.md).
  play_.flags.servePending = true;
  play_.flags.ballLaunched = false;
  LoadLevel(play_, 0);
}

}  // namespace quillox
