// The rules of play where a ball must stand on an exact pixel: a started game on the simulated
// machine, with the ball placed by hand and one frame run through the real sprite pass.
#include <gtest/gtest.h>

#include "app/virtual_keys.h"
#include "playfield/kostka.h"
#include "playfield/level_loader.h"
#include "playfield/micek.h"
#include "playfield/new_game.h"
#include "playfield/palka.h"
#include "playfield/scoring.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

template <class T>
T* First(MainForm& form) {
  for (const auto& sprite : form.DirectSprite.Sprites()) {
    if (auto* found = dynamic_cast<T*>(sprite.get()); found != nullptr && !found->Killed()) {
      return found;
    }
  }
  return nullptr;
}

Kostka* BrickAt(MainForm& form, double x, double y) {
  for (const auto& sprite : form.DirectSprite.Sprites()) {
    auto* brick = dynamic_cast<Kostka*>(sprite.get());
    if (brick != nullptr && brick->X == x && brick->Y == y) return brick;
  }
  return nullptr;
}

// A game of level `level` with its first ball served and riding on the paddle.
class ServedGame {
 public:
  explicit ServedGame(int level = 1, uint8_t controlDevice = 0) {
    game.SkipLogo();
    form().settings.ControlDevice = controlDevice;
    form().hidden.StartLevel = level;
    NewGame(form());
    game.Frames(400);  // the paddle lands on the centre
    game.Frames(16);   // and serves
    ball = First<Micek>(form());
    paddle = First<Palka>(form());
  }
  // The ball in flight at (x, y), moving (dx, dy).
  void Place(double x, double y, int dx, int dy) {
    form().flags.BallLaunched = true;
    ball->X = x;
    ball->Y = y;
    ball->DirectionX = dx;
    ball->DirectionY = dy;
  }
  MainForm& form() { return game.form(); }

  test::GameFixture game;
  Micek* ball = nullptr;
  Palka* paddle = nullptr;
};

TEST(Play, TwoBricksHitInOneFrameCancelTheirTurns) {
  ServedGame g;
  // Level 1's third row lies at Y 48..62 (its bottom edge at 63); the ball spans the joint of its
  // first two bricks.
  ASSERT_NE(BrickAt(g.form(), 20, 48), nullptr);
  ASSERT_NE(BrickAt(g.form(), 40, 48), nullptr);
  g.Place(32, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(BrickAt(g.form(), 20, 48), nullptr) << "broken and removed";
  EXPECT_EQ(BrickAt(g.form(), 40, 48), nullptr);
  EXPECT_EQ(g.ball->DirectionY, -1) << "the two turns cancel: the ball runs on upward";
  EXPECT_EQ(g.form().game.Score, 10);
  EXPECT_EQ(g.form().game.BricksLeft, 40);
}

TEST(Play, OneBrickTurnsTheBallAndTheSuperBallPassesThrough) {
  ServedGame g;
  g.Place(22, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(g.ball->DirectionY, 1);
  EXPECT_EQ(g.ball->DirectionX, 1) << "a brick never turns the ball sideways";

  g.form().game.BonusKind = kBonusSuperBall;
  g.Place(102, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(BrickAt(g.form(), 100, 48), nullptr);
  EXPECT_EQ(g.ball->DirectionY, -1);
  EXPECT_EQ(g.ball->Image->Name, "micek2");
  EXPECT_EQ(g.ball->Width, 15);
}

TEST(Play, TheLossTestComesBeforeThePaddleTest) {
  ServedGame g;
  // Right over the paddle and falling: one long frame carries it past the loss line.
  g.Place(g.paddle->X + 8, 150, 1, 1);
  g.game.Frames(200);
  EXPECT_EQ(First<Micek>(g.form()), nullptr) << "lost and removed";
  EXPECT_EQ(g.form().game.BallsInPlay, 0);
  EXPECT_EQ(g.form().game.Lives, 1);
  EXPECT_TRUE(g.form().flags.ServePending);
  EXPECT_FALSE(g.form().flags.BallLaunched);
}

TEST(Play, ThePaddleSavesABallStillAboveTheLossLine) {
  ServedGame g;
  g.Place(g.paddle->X + 8, 150, -1, 1);
  g.game.Frames(100);  // 15 pixels down: into the paddle, not past the line
  EXPECT_FALSE(g.ball->Killed());
  EXPECT_EQ(g.ball->DirectionY, -1);
  EXPECT_EQ(g.ball->Y, 158);
  EXPECT_EQ(g.ball->DirectionX, -1) << "no steering in keyboard mode";
}

TEST(Play, SteeringComesFromTheMouseAndTheJoystickNeverTheKeyboard) {
  struct Case {
    uint8_t device;
    const char* what;
    int directionX;
  };
  for (const Case c : {Case{0, "keyboard, left held", 1}, Case{1, "mouse moved left", -1},
                       Case{2, "stick held left", -1}}) {
    SCOPED_TRACE(c.what);
    ServedGame g(1, c.device);
    ScriptedInput& input = g.game.machine().input;
    input.keys[kKeyLeft] = c.device == 0;
    input.mouse.dx = c.device == 1 ? -4 : 0;
    input.joystick.x = c.device == 2 ? -300 : 0;
    g.Place(g.paddle->X + 8, 156, 1, 1);
    g.game.Frames(20);  // 3 pixels: into the paddle
    EXPECT_EQ(g.ball->DirectionY, -1);
    EXPECT_EQ(g.ball->DirectionX, c.directionX);
  }
}

TEST(Play, TheLastBrickLoadsTheNextLevelInTheMiddleOfThePass) {
  ServedGame g(29);
  Kostka* last = BrickAt(g.form(), 20, 18);
  ASSERT_NE(last, nullptr);
  for (const auto& sprite : g.form().DirectSprite.Sprites()) {
    if (sprite.get() != last && dynamic_cast<Kostka*>(sprite.get()) != nullptr) sprite->Kill();
  }
  g.game.Frames(1);
  g.form().game.BricksLeft = 1;  // the others are gone as if broken

  g.Place(22, 32, 1, -1);
  g.game.Frames(1);
  const MainForm& f = g.form();
  EXPECT_EQ(f.game.LevelNumber, 30);
  EXPECT_TRUE(f.flags.MovingBricks);
  EXPECT_FALSE(f.flags.BallLaunched) << "the ball rides again";
  EXPECT_FALSE(f.flags.ServePending) << "set by the level clear, then over at once: the paddle "
                                        "was already centred and a ball is in play";
  EXPECT_EQ(f.game.BallsInPlay, 1);
  EXPECT_EQ(f.game.BricksLeft, 8);
  Kostka* first = BrickAt(g.form(), 20, 18);
  ASSERT_NE(first, nullptr) << "made in this frame: not moved yet";
  EXPECT_EQ(first->DirectionX, 1);
  // ... but drawn already: the new level's first brick is on screen.
  const auto& screen = g.game.machine().screen;
  EXPECT_EQ(screen.PaletteOnScreen()[screen.Shown()[19 * kScreenWidth + 21]].ToRgb(),
            (Rgb{244, 236, 4}));

  g.game.Frames(20);
  EXPECT_EQ(first->X, 23) << "slides at the ball's 150 pixels a second from the next frame";
}

TEST(Play, ThresholdsCountFromTheScoreThatPassedThem) {
  ServedGame g;
  g.form().game.Score = 1000;
  g.form().game.BonusKind = kBonusDoubleScore;
  g.Place(22, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(g.form().game.Score, 1010);
  EXPECT_EQ(g.form().game.NextBonusScore, 2010);
  EXPECT_EQ(g.form().game.NextLifeScore, 2000);
}

TEST(Play, HighScoresDoNotWrapTheThresholds) {
  ServedGame g;
  g.form().game.Score = 60000;
  g.form().hidden.BonusCycle = 10000;
  g.Place(22, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(g.form().game.Lives, 3) << "one brick passes both thresholds";
  EXPECT_EQ(g.form().game.NextBonusScore, 70005);
  EXPECT_EQ(g.form().game.NextLifeScore, 62005);
  g.Place(42, 62, 1, -1);
  g.game.Frames(1);
  EXPECT_EQ(g.form().game.Lives, 3) << "no spare ball on every brick";
  EXPECT_EQ(g.form().game.NextBonusScore, 70005);
}

// Grants a bonus through the real draw, trying seeds until one grants something.
void Grant(MainForm& form) {
  for (uint32_t seed = 1; !form.flags.BonusActive; ++seed) {
    form.random.Seed(seed);
    GrantBonus(form);
  }
}

TEST(Play, ABonusEndsAtTheThirdLevelLoad) {
  ServedGame g;
  Grant(g.form());
  EXPECT_EQ(g.form().game.BonusLevelCount, 0);
  LoadLevel(g.form(), 0);
  LoadLevel(g.form(), 0);
  EXPECT_TRUE(g.form().flags.BonusActive);
  LoadLevel(g.form(), 0);
  EXPECT_FALSE(g.form().flags.BonusActive);
  EXPECT_TRUE(g.form().flags.BonusExpired);
  EXPECT_EQ(g.form().game.BonusKind, 0);
  EXPECT_EQ(g.form().game.LevelNumber, 4);
}

TEST(Play, ALostBallEndsTheBonusAndThePaddleShrinksBack) {
  ServedGame g;
  g.form().game.BonusKind = kBonusWidePaddle;
  g.form().flags.BonusActive = true;
  g.form().flags.BonusExpired = false;
  g.game.Frames(16);
  EXPECT_EQ(g.paddle->Width, 90);
  g.Place(30, 168, 1, 1);
  g.game.Frames(20);
  EXPECT_FALSE(g.form().flags.BonusActive);
  EXPECT_EQ(g.form().game.BonusKind, 0);
  g.game.Frames(16);
  EXPECT_EQ(g.paddle->Width, 30);
  EXPECT_EQ(g.paddle->Image->Name, "palka");
}

TEST(Play, ADrawWhileABonusRunsGrantsNothing) {
  ServedGame g;
  Grant(g.form());
  const uint8_t kind = g.form().game.BonusKind;
  g.form().game.BonusLevelCount = 2;
  for (uint32_t seed = 1; seed < 50; ++seed) {
    g.form().random.Seed(seed);
    GrantBonus(g.form());
  }
  EXPECT_EQ(g.form().game.BonusKind, kind);
  EXPECT_EQ(g.form().game.BonusLevelCount, 2);
}

}  // namespace
}  // namespace quillox
