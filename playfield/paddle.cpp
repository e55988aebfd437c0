// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/paddle.h"

#include "core/key_bindings.h"
#include "core/layout.h"
#include "core/play.h"
#include "core/screen_conditions.h"
#include "playfield/ball.h"
#include "playfield/bonus.h"

namespace quillox {
namespace {

constexpr double kGlidePerMs = 0.1;  // 100 pixels a second, whatever the game speed
constexpr std::string_view kNormalPicture = "palka";
// The demo player's marks, from the paddle's left edge: the left one kDemoAimLeft pixels in, less
// half the width, the right one kDemoAimRight pixels out, plus half the width. With the normal
// paddle they lie 5 and 6 pixels left of its centre; with the wide one, far apart.
constexpr double kDemoAimLeft = 25;
constexpr double kDemoAimRight = 6;

}  // namespace

Paddle::Paddle(SpriteEngine& engine, Play& play) : Sprite(engine, kRole), play_(play) {
  Bind(kNormalPicture);
  MoveTo(kPaddleStartCentre - HalfWidth(), kPaddleTop);
  SetZ(DrawingDepth(kRole));
}

void AddPaddle(Play& play) {
  play.flags.ballLaunched = false;
  play.sprites.Create<Paddle>(play);
}

void Paddle::Bind(std::string_view picture) {
  BindImage(play_.images.Find(picture));
  play_.counters.paddleWidth = static_cast<uint8_t>(Width());
}

void Paddle::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  const ModeFlags& f = play_.flags;
  if (f.clearPlayfield) Kill();

  // Quirk: the paddle grows and shrinks on its right side: x stays where it is (docs/quirks.md).
  const BonusState& bonus = play_.counters.bonus;
  if (bonus.phase == BonusPhase::kEnded) Bind(kNormalPicture);
  const std::string_view bonusPicture = EffectsOf(bonus).paddlePicture;
  if (!bonusPicture.empty() && image->name != bonusPicture) Bind(bonusPicture);

  const double step = play_.counters.paddleSpeed / 1000.0 * elapsed;
  if (PlayerSteers(f)) PlayerControl(step);
  if (f.demoMode && !f.servePending) DemoPlayer(step);

  if (X() < kPaddleLeftLimit) SetX(kPaddleLeftLimit);
  if (X() > kFieldRight - Width()) SetX(kFieldRight - Width());
  // Published before the glide: during a glide the ball rides one frame's step behind.
  play_.counters.paddleX = X();
  if (f.servePending) ServeGlide(elapsed);
}

void Paddle::PlayerControl(double step) {
  ModeFlags& f = play_.flags;
  const InputDevices& input = play_.input;
  bool left, right, launch;
  if (play_.settings.Control() == ControlDevice::kKeyboard) {
    const KeyBindings& keys = play_.settings.Keys();
    left = ActionHeld(input, keys, KeyAction::kLeft);
    right = ActionHeld(input, keys, KeyAction::kRight);
    launch = ActionHeld(input, keys, KeyAction::kLaunch);
  } else {
    left = input.States()[kStateLeft];
    right = input.States()[kStateRight];
    launch = input.States()[kStateButton1];
  }
  if (left) SetX(X() - step);
  if (right) SetX(X() + step);
  if (launch && !f.ballLaunched && !f.gameOver) f.ballLaunched = true;
}

// The demo player steps toward the ball's left edge (as the ball publishes it) while that lies
// left of its left mark or right of its right mark. Both tests may hold at once; their steps then
// cancel.
void Paddle::DemoPlayer(double step) {
  play_.flags.ballLaunched = true;
  const double ballX = play_.counters.ballX;
  if (X() + kDemoAimLeft - HalfWidth() > ballX) SetX(X() - step);
  if (X() - kDemoAimRight + HalfWidth() < ballX) SetX(X() + step);
}

// Glides to the centre, landing on it exactly; the frame after landing ends the glide and serves
// a ball if none is in play (after a cleared level the old one rides along instead).
void Paddle::ServeGlide(int32_t elapsed) {
  ModeFlags& f = play_.flags;
  const double target = kScreenCentreX - HalfWidth();
  if (X() == target) {
    f.servePending = false;
    if (play_.counters.ballsInPlay == 0 && play_.counters.lives >= 0) AddBall(play_);
    return;
  }
  const double step = kGlidePerMs * elapsed;
  if (X() < target) SetX(X() + step < target ? X() + step : target);
  if (X() > target) SetX(X() - step > target ? X() - step : target);
}

}  // namespace quillox
