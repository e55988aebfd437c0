#include "playfield/palka.h"

#include "app/main_form.h"
#include "playfield/micek.h"
#include "playfield/scoring.h"

namespace quillox {
namespace {

constexpr double kPaddleY = 173;
constexpr double kLeftWall = 22;
constexpr double kRightWall = 298;
constexpr double kGlidePerMs = 0.1;  // 100 pixels a second, whatever the game speed

enum VirtualKey : int { kSpace = 32, kLeft = 37, kRight = 39 };

}  // namespace

Palka::Palka(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  Bind("palka");
  X = 179 - Width / 2;
  Y = kPaddleY;
  SetZ(1);
}

void AddPaddle(MainForm& form) {
  form.flags.BallLaunched = false;
  form.DirectSprite.Create<Palka>(form);
}

void Palka::Bind(const char* image) {
  BindImage(form_.ImageList.FindImage(image));
  form_.game.PaddleWidth = static_cast<uint8_t>(Width);
}

void Palka::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  const ModeFlags& f = form_.flags;
  if (f.ClearPlayfield) Kill();

  // The paddle grows and shrinks on its right side: X stays where it is.
  if (f.BonusExpired) Bind("palka");
  if (form_.game.BonusKind == kBonusWidePaddle && Image->Name != "palka2") Bind("palka2");

  const double step = form_.game.PaddleSpeed / 1000.0 * elapsed;
  if (!f.ServePending && !f.DemoMode && !f.Paused && !f.NameEntry) PlayerControl(step);
  if (f.DemoMode && !f.ServePending) DemoPlayer(step);

  if (X < kLeftWall) X = kLeftWall;
  if (X > kRightWall - Width) X = kRightWall - Width;
  // Published before the glide: during a glide the ball rides one frame's step behind.
  form_.game.PaddleX = X;
  if (f.ServePending) ServeGlide(elapsed);
}

void Palka::PlayerControl(double step) {
  ModeFlags& f = form_.flags;
  const InputDevices& input = form_.DirectInput;
  bool left, right, launch;
  if (form_.settings.ControlDevice == 0) {
    left = input.IsKeyDown(kLeft);
    right = input.IsKeyDown(kRight);
    launch = input.IsKeyDown(kSpace);
  } else {
    left = input.InputStates()[StateLeft];
    right = input.InputStates()[StateRight];
    launch = input.InputStates()[StateButton1];
  }
  if (left) X -= step;
  if (right) X += step;
  if (launch && !f.BallLaunched && !f.GameOver) f.BallLaunched = true;
}

void Palka::DemoPlayer(double step) {
  form_.flags.BallLaunched = true;
  const double ballX = form_.game.BallX;
  if (X + 25 - Width / 2 > ballX) X -= step;
  if (X - 6 + Width / 2 < ballX) X += step;
}

// Glides to the centre, landing on it exactly; the frame after landing ends the glide and serves
// a ball if none is in play (after a cleared level the old one rides along instead).
void Palka::ServeGlide(int32_t elapsed) {
  ModeFlags& f = form_.flags;
  const double target = 160 - Width / 2;
  if (X == target) {
    f.ServePending = false;
    if (form_.game.BallsInPlay == 0 && form_.game.Lives >= 0) AddBall(form_);
    return;
  }
  const double step = kGlidePerMs * elapsed;
  if (X < target) X = X + step < target ? X + step : target;
  if (X > target) X = X - step > target ? X - step : target;
}

}  // namespace quillox
