// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play where a ball must stand on an exact pixel: a started game on the simulated
// machine, with the ball placed by hand and one frame run through the real sprite pass.
#include <gtest/gtest.h>

#include "platform/api/keys.h"
#include "playfield/ball.h"
#include "playfield/bonus.h"
#include "playfield/brick.h"
#include "playfield/level_loader.h"
#include "playfield/new_game.h"
#include "playfield/paddle.h"
#include "playfield/scoring.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

template <class T>
T* First(World& world) {
  for (const auto& sprite : world.play.sprites.Sprites()) {
    if (auto* found = SpriteAs<T>(*sprite); found != nullptr && !found->Killed()) {
      return found;
    }
  }
  return nullptr;
}

Brick* BrickAt(World& world, double x, double y) {
  for (const auto& sprite : world.play.sprites.Sprites()) {
    auto* brick = SpriteAs<Brick>(*sprite);
    if (brick != nullptr && brick->X() == x && brick->Y() == y) return brick;
  }
  return nullptr;
}

// A game of level `level` with its first ball served and riding on the paddle.
class ServedGame {
 public:
  explicit ServedGame(int level = 1, ControlDevice controlDevice = ControlDevice::kKeyboard) {
    fixture.SkipLogo();
    world().shell.settings.controlDevice = controlDevice;
    world().shell.hidden.startLevel = level;
    NewGame(world().play);
    fixture.Frames(400);  // the paddle lands on the centre
    fixture.Frames(16);   // and serves
    ball = First<Ball>(world());
    paddle = First<Paddle>(world());
  }
  // The ball in flight at (x, y), moving (dx, dy).
  void Place(double x, double y, int dx, int dy) {
    world().flags.ballLaunched = true;
    ball->MoveTo(x, y);
    ball->directionX = dx;
    ball->directionY = dy;
  }
  World& world() { return fixture.world(); }

  test::GameFixture fixture;
  Ball* ball = nullptr;
  Paddle* paddle = nullptr;
};

TEST(Play, AnUnnamedSpeedBeforeAnyGameIsTheNormalSpeed) {
  test::GameFixture fixture;
  fixture.SkipLogo();
  World& world = fixture.world();
  world.shell.settings.gameSpeed = GameSpeed{5};  // as a hand-edited file may say
  NewGame(world.play);
  fixture.Frames(400);
  fixture.Frames(16);
  Paddle* paddle = First<Paddle>(world);
  Ball* ball = First<Ball>(world);
  ASSERT_NE(paddle, nullptr);
  ASSERT_NE(ball, nullptr);

  const double paddleX = paddle->X();
  fixture.machine().input.keys[kKeyLeft] = true;
  fixture.Frames(100);
  fixture.machine().input.keys[kKeyLeft] = false;
  EXPECT_DOUBLE_EQ(paddle->X(), paddleX - 30) << "300 pixels a second";

  world.flags.ballLaunched = true;
  ball->MoveTo(150, 100);
  ball->directionX = 1;
  ball->directionY = -1;
  fixture.Frames(100);
  EXPECT_DOUBLE_EQ(ball->X(), 165) << "150 pixels a second";
  EXPECT_DOUBLE_EQ(ball->Y(), 85);
}

TEST(Play, TwoBricksHitInOneFrameCancelTheirTurns) {
  ServedGame g;
  // Level 1's third row lies at Y 48..62 (its bottom edge at 63); the ball spans the joint of its
  // first two bricks.
  ASSERT_NE(BrickAt(g.world(), 20, 48), nullptr);
  ASSERT_NE(BrickAt(g.world(), 40, 48), nullptr);
  g.Place(32, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(BrickAt(g.world(), 20, 48), nullptr) << "broken and removed";
  EXPECT_EQ(BrickAt(g.world(), 40, 48), nullptr);
  EXPECT_EQ(g.ball->directionY, -1) << "the two turns cancel: the ball runs on upward";
  EXPECT_EQ(g.world().play.counters.score, 10);
  EXPECT_EQ(g.world().play.counters.bricksLeft, 40);
}

TEST(Play, ThreeBricksHitInOneFrameTurnTheBallOnce) {
  ServedGame g;
  // A ball at (32, 40) spans the corner of four bricks of the second and third rows; with one of
  // them gone it overlaps three.
  Brick* gone = BrickAt(g.world(), 40, 33);
  ASSERT_NE(gone, nullptr);
  gone->Kill();
  g.fixture.Frames(1);
  ASSERT_EQ(BrickAt(g.world(), 40, 33), nullptr);
  g.Place(32, 40, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(BrickAt(g.world(), 20, 33), nullptr);
  EXPECT_EQ(BrickAt(g.world(), 20, 48), nullptr);
  EXPECT_EQ(BrickAt(g.world(), 40, 48), nullptr);
  EXPECT_EQ(g.ball->directionY, 1) << "three turns: down";
  EXPECT_EQ(g.world().play.counters.score, 15);
}

TEST(Play, BricksMadeBeforeTheBallTestItsPreviousPosition) {
  ServedGame g;
  // The ball's top at 63 only touches the third row's bottom edge; this frame's step takes it
  // 3 pixels into the row, but the bricks have tested before the ball moved.
  g.Place(22, 63.5, 1, -1);
  g.fixture.Frames(20);
  EXPECT_LT(g.ball->Y(), 62);
  EXPECT_NE(BrickAt(g.world(), 20, 48), nullptr) << "not hit in the frame the ball went in";
  EXPECT_EQ(g.ball->directionY, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(BrickAt(g.world(), 20, 48), nullptr) << "hit one frame late";
  EXPECT_EQ(g.ball->directionY, 1);
}

TEST(Play, OneBrickTurnsTheBallAndTheSuperBallPassesThrough) {
  ServedGame g;
  g.Place(22, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(g.ball->directionY, 1);
  EXPECT_EQ(g.ball->directionX, 1) << "a brick never turns the ball sideways";

  StartBonus(g.world().play.counters.bonus, BonusKind::kSuperBall);
  g.Place(102, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(BrickAt(g.world(), 100, 48), nullptr);
  EXPECT_EQ(g.ball->directionY, -1);
  EXPECT_EQ(g.ball->image->name, "micek2");
  EXPECT_EQ(g.ball->Width(), 15);
}

TEST(Play, TheLossTestComesBeforeThePaddleTest) {
  ServedGame g;
  // Right over the paddle and falling: one long frame carries it past the loss line.
  g.Place(g.paddle->X() + 8, 150, 1, 1);
  g.fixture.Frames(200);
  EXPECT_EQ(First<Ball>(g.world()), nullptr) << "lost and removed";
  EXPECT_EQ(g.world().play.counters.ballsInPlay, 0);
  EXPECT_EQ(g.world().play.counters.lives, 1);
  EXPECT_TRUE(g.world().flags.servePending);
  EXPECT_FALSE(g.world().flags.ballLaunched);
}

TEST(Play, ThePaddleSavesABallStillAboveTheLossLine) {
  ServedGame g;
  g.Place(g.paddle->X() + 8, 150, -1, 1);
  g.fixture.Frames(100);  // 15 pixels down: into the paddle, not past the line
  EXPECT_FALSE(g.ball->Killed());
  EXPECT_EQ(g.ball->directionY, -1);
  EXPECT_EQ(g.ball->Y(), 158);
  EXPECT_EQ(g.ball->directionX, -1) << "no steering in keyboard mode";
}

TEST(Play, SteeringComesFromTheMouseAndTheJoystickNeverTheKeyboard) {
  struct Case {
    ControlDevice device;
    const char* what;
    int directionX;
  };
  for (const Case c : {Case{ControlDevice::kKeyboard, "keyboard, left held", 1},
                       Case{ControlDevice::kMouse, "mouse moved left", -1},
                       Case{ControlDevice::kJoystick, "stick held left", -1}}) {
    SCOPED_TRACE(c.what);
    ServedGame g(1, c.device);
    ScriptedInput& input = g.fixture.machine().input;
    input.keys[kKeyLeft] = c.device == ControlDevice::kKeyboard;
    input.mouse.dx = c.device == ControlDevice::kMouse ? -4 : 0;
    input.joystick.x = c.device == ControlDevice::kJoystick ? -300 : 0;
    g.Place(g.paddle->X() + 8, 156, 1, 1);
    g.fixture.Frames(20);  // 3 pixels: into the paddle
    EXPECT_EQ(g.ball->directionY, -1);
    EXPECT_EQ(g.ball->directionX, c.directionX);
  }
}

TEST(Play, TheLastBrickLoadsTheNextLevelInTheMiddleOfThePass) {
  ServedGame g(29);
  Brick* last = BrickAt(g.world(), 20, 18);
  ASSERT_NE(last, nullptr);
  for (const auto& sprite : g.world().play.sprites.Sprites()) {
    if (sprite.get() != last && sprite->Role() == SpriteRole::kBrick) sprite->Kill();
  }
  g.fixture.Frames(1);
  g.world().play.counters.bricksLeft = 1;  // the others are gone as if broken

  g.Place(22, 32, 1, -1);
  g.fixture.Frames(1);
  const World& f = g.world();
  EXPECT_EQ(f.play.counters.levelNumber, 30);
  EXPECT_TRUE(f.flags.movingBricks);
  EXPECT_FALSE(f.flags.ballLaunched) << "the ball rides again";
  EXPECT_FALSE(f.flags.servePending) << "set by the level clear, then over at once: the paddle "
                                        "was already centred and a ball is in play";
  EXPECT_EQ(f.play.counters.ballsInPlay, 1);
  EXPECT_EQ(f.play.counters.bricksLeft, 8);
  Brick* first = BrickAt(g.world(), 20, 18);
  ASSERT_NE(first, nullptr) << "made in this frame: not moved yet";
  EXPECT_EQ(first->directionX, 1);
  // ... but drawn already: the new level's first brick is on screen.
  const auto& screen = g.fixture.machine().screen;
  EXPECT_EQ(screen.PaletteOnScreen()[screen.Shown()[19 * kScreenWidth + 21]].ToRgb(),
            (Rgb{244, 236, 4}));

  g.fixture.Frames(20);
  EXPECT_EQ(first->X(), 23) << "slides at the ball's 150 pixels a second from the next frame";
}

TEST(Play, ThresholdsCountFromTheScoreThatPassedThem) {
  ServedGame g;
  g.world().play.counters.score = 1000;
  StartBonus(g.world().play.counters.bonus, BonusKind::kDoubleScore);
  g.Place(22, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(g.world().play.counters.score, 1010);
  EXPECT_EQ(g.world().play.counters.nextBonusScore, 2010);
  EXPECT_EQ(g.world().play.counters.nextLifeScore, 2000);
}

TEST(Play, HighScoresDoNotWrapTheThresholds) {
  ServedGame g;
  g.world().play.counters.score = 60000;
  g.world().shell.hidden.bonusCycle = 10000;
  g.Place(22, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(g.world().play.counters.lives, 3) << "one brick passes both thresholds";
  EXPECT_EQ(g.world().play.counters.nextBonusScore, 70005);
  EXPECT_EQ(g.world().play.counters.nextLifeScore, 62005);
  g.Place(42, 62, 1, -1);
  g.fixture.Frames(1);
  EXPECT_EQ(g.world().play.counters.lives, 3) << "no spare ball on every brick";
  EXPECT_EQ(g.world().play.counters.nextBonusScore, 70005);
}

// Grants a bonus through the real draw, trying seeds until one grants something.
void Grant(World& world) {
  for (uint32_t seed = 1; !world.play.counters.bonus.Running(); ++seed) {
    world.play.random.Seed(seed);
    GrantBonus(world.play.counters.bonus, world.play.random);
  }
}

TEST(Play, ABonusEndsAtTheThirdLevelLoad) {
  ServedGame g;
  Grant(g.world());
  const BonusState& bonus = g.world().play.counters.bonus;
  EXPECT_EQ(bonus.levelCount, 0);
  LoadLevel(g.world().play, 0);
  LoadLevel(g.world().play, 0);
  EXPECT_EQ(bonus.phase, BonusPhase::kRunning);
  LoadLevel(g.world().play, 0);
  EXPECT_EQ(bonus.phase, BonusPhase::kEnded);
  EXPECT_EQ(bonus.kind, BonusKind::kNone);
  EXPECT_EQ(g.world().play.counters.levelNumber, 4);
}

TEST(Play, ALostBallEndsTheBonusAndThePaddleShrinksBack) {
  ServedGame g;
  StartBonus(g.world().play.counters.bonus, BonusKind::kWidePaddle);
  g.fixture.Frames(16);
  EXPECT_EQ(g.paddle->Width(), 90);
  g.Place(30, 168, 1, 1);
  g.fixture.Frames(20);
  EXPECT_EQ(g.world().play.counters.bonus.phase, BonusPhase::kEnded);
  EXPECT_EQ(g.world().play.counters.bonus.kind, BonusKind::kNone);
  g.fixture.Frames(16);
  EXPECT_EQ(g.paddle->Width(), 30);
  EXPECT_EQ(g.paddle->image->name, "palka");
}

TEST(Play, ADrawWhileABonusRunsGrantsNothing) {
  ServedGame g;
  Grant(g.world());
  BonusState& bonus = g.world().play.counters.bonus;
  const BonusKind kind = bonus.kind;
  bonus.levelCount = 2;
  for (uint32_t seed = 1; seed < 50; ++seed) {
    g.world().play.random.Seed(seed);
    GrantBonus(bonus, g.world().play.random);
  }
  EXPECT_EQ(bonus.kind, kind);
  EXPECT_EQ(bonus.levelCount, 2);
}

}  // namespace
}  // namespace quillox
