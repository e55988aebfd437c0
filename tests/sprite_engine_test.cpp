// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quillox {
namespace {

// A picture of one palette index, ready for drawing.
ImageItem SolidImage(int width, int height, uint8_t index, bool transparent = false,
                     uint8_t key = 0) {
  ImageItem item;
  item.name = "test";
  item.picture.width = width;
  item.picture.height = height;
  item.picture.pixels.assign(static_cast<std::size_t>(width) * height, index);
  item.displayPixels = item.picture.pixels;
  item.transparent = transparent;
  item.displayKey = key;
  return item;
}

// A sprite whose step and reaction are given by the test. The engine treats every role alike.
class Probe : public Sprite {
 public:
  Probe(SpriteEngine& engine, std::string name, double left, double top, int w, int h)
      : Sprite(engine, SpriteRole::kBrick), name(std::move(name)) {
    MoveTo(left, top);
    Resize(w, h);
  }
  void Advance(int32_t elapsed) override {
    Sprite::Advance(elapsed);
    advanced.push_back(elapsed);
    if (onAdvance) onAdvance();
  }
  void OnCollide(Sprite& other) override {
    collided.push_back(static_cast<Probe&>(other).name);
    if (onCollide) onCollide(other);
  }

  std::string name;
  std::vector<int32_t> advanced;
  std::vector<std::string> collided;
  std::function<void()> onAdvance;
  std::function<void(Sprite&)> onCollide;
};

// Draws the sprites' pictures as a frame does.
void DrawAll(const SpriteEngine& engine, ScreenPixels& surface) {
  std::vector<PlacedImage> placed;
  engine.PlaceAll(placed);
  for (const PlacedImage& picture : placed)
    DrawPlacedImage(surface, picture);
}

std::vector<std::string> DrawOrder(const SpriteEngine& engine) {
  std::vector<std::string> names;
  for (const Sprite* s : engine.DrawList())
    names.push_back(static_cast<const Probe*>(s)->name);
  return names;
}

TEST(SpriteRect, TruncatesTowardZero) {
  struct Case {
    double x, y;
    int32_t left, top;
  };
  for (const Case c :
       {Case{19.9, 17.99, 19, 17}, Case{20.0, 18.0, 20, 18}, Case{-0.5, -1.5, 0, -1}}) {
    SpriteEngine engine;
    Probe& p = engine.Create<Probe>("p", c.x, c.y, 20, 15);
    EXPECT_EQ(p.BoundsRect().left, c.left) << c.x;
    EXPECT_EQ(p.BoundsRect().top, c.top) << c.y;
    EXPECT_EQ(p.BoundsRect().right, c.left + 20);
    EXPECT_EQ(p.BoundsRect().bottom, c.top + 15);
  }
}

TEST(SpriteCollisions, TouchingEdgesDoNotOverlap) {
  SpriteEngine engine;
  // A ball resting on the paddle: its bottom at 173, the paddle's top at 173.
  Probe& ball = engine.Create<Probe>("ball", 153, 158, 15, 15);
  engine.Create<Probe>("paddle", 145, 173, 30, 10);
  // Neighbouring bricks on the 20 × 15 grid.
  Probe& brick = engine.Create<Probe>("brick", 40, 18, 20, 15);
  engine.Create<Probe>("right", 60, 18, 20, 15);
  engine.Create<Probe>("below", 40, 33, 20, 15);
  EXPECT_EQ(ball.TestCollisions(), 0);
  EXPECT_EQ(brick.TestCollisions(), 0);
  ball.SetY(158.5);  // truncates to 158: still only touching
  EXPECT_EQ(ball.TestCollisions(), 0);
  ball.SetY(159);
  EXPECT_EQ(ball.TestCollisions(), 1);
  EXPECT_EQ(ball.collided, std::vector<std::string>{"paddle"});
}

TEST(SpriteDrawOrder, LowerBoundInsertionByZ) {
  SpriteEngine engine;
  Probe& background = engine.Create<Probe>("background", 0, 0, 1, 1);
  Probe& first = engine.Create<Probe>("first", 0, 0, 1, 1);
  first.SetZ(1);
  Probe& second = engine.Create<Probe>("second", 0, 0, 1, 1);
  second.SetZ(1);
  Probe& ball = engine.Create<Probe>("ball", 0, 0, 1, 1);
  ball.SetZ(2);
  Probe& third = engine.Create<Probe>("third", 0, 0, 1, 1);
  third.SetZ(1);
  // Among equal Z, the one that took it last is drawn first (underneath).
  EXPECT_EQ(DrawOrder(engine),
            (std::vector<std::string>{"background", "third", "second", "first", "ball"}));
  // Assigning the Z a sprite already has does not move it.
  first.SetZ(1);
  EXPECT_EQ(DrawOrder(engine),
            (std::vector<std::string>{"background", "third", "second", "first", "ball"}));
  EXPECT_EQ(background.Z(), 0);
}

TEST(SpriteMoveAll, SpritesMadeDuringThePassWaitForTheNextOne) {
  SpriteEngine engine;
  Probe& maker = engine.Create<Probe>("maker", 0, 0, 1, 1);
  Probe* made = nullptr;
  maker.onAdvance = [&] {
    if (made == nullptr) made = &engine.Create<Probe>("made", 0, 0, 1, 1);
  };
  engine.MoveAll(16);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->advanced.empty());
  EXPECT_EQ(engine.DrawList().size(), 2u);  // drawn in the frame that made it
  engine.MoveAll(17);
  EXPECT_EQ(made->advanced, std::vector<int32_t>{17});
  EXPECT_EQ(maker.advanced, (std::vector<int32_t>{16, 17}));
}

TEST(SpriteCollisions, AKilledSpriteStillCountsUntilRemoved) {
  SpriteEngine engine;
  Probe& earlier = engine.Create<Probe>("earlier", 0, 0, 10, 10);
  Probe& later = engine.Create<Probe>("later", 5, 5, 10, 10);
  earlier.onAdvance = [&] { earlier.Kill(); };
  later.onAdvance = [&] { later.TestCollisions(); };
  engine.MoveAll(1);
  EXPECT_EQ(later.collided, std::vector<std::string>{"earlier"});
  // A killed sprite is still advanced if its turn comes later in the pass.
  engine.MoveAll(1);
  EXPECT_EQ(earlier.advanced.size(), 2u);
  engine.RemoveKilled();
  EXPECT_EQ(engine.Sprites().size(), 1u);
  EXPECT_EQ(DrawOrder(engine), std::vector<std::string>{"later"});
}

TEST(SpriteCollisions, AKilledTesterReportsNothing) {
  SpriteEngine engine;
  Probe& tester = engine.Create<Probe>("tester", 0, 0, 10, 10);
  engine.Create<Probe>("other", 5, 5, 10, 10);
  tester.Kill();
  EXPECT_EQ(tester.TestCollisions(), 0);
  EXPECT_TRUE(tester.collided.empty());
}

TEST(SpriteCollisions, ThePassGoesOnAfterTheTesterKillsItself) {
  SpriteEngine engine;
  Probe& brick = engine.Create<Probe>("brick", 0, 0, 20, 15);
  engine.Create<Probe>("ball", 10, 5, 15, 15);
  engine.Create<Probe>("ball2", 2, 2, 15, 15);
  engine.Create<Probe>("far", 100, 100, 15, 15);
  brick.onCollide = [&](Sprite&) {
    brick.Kill();
    brick.SetX(500);  // moving in the reaction does not change what the pass tests
  };
  EXPECT_EQ(brick.TestCollisions(), 2);
  EXPECT_EQ(brick.collided, (std::vector<std::string>{"ball", "ball2"}));
}

TEST(SpriteKill, QueuesOnceAndRemovalOfNothingDoesNothing) {
  SpriteEngine engine;
  Probe& a = engine.Create<Probe>("a", 0, 0, 1, 1);
  engine.Create<Probe>("b", 0, 0, 1, 1);
  engine.RemoveKilled();
  EXPECT_EQ(engine.Sprites().size(), 2u);
  a.Kill();
  a.Kill();
  engine.RemoveKilled();
  ASSERT_EQ(engine.Sprites().size(), 1u);
  EXPECT_EQ(static_cast<Probe&>(*engine.Sprites()[0]).name, "b");
}

TEST(SpritePictures, DrawsByDepthWithTransparencyAndClipping) {
  ScreenPixels surface{};
  SpriteEngine engine;
  const ImageItem wall = SolidImage(4, 3, 7);
  ImageItem disc = SolidImage(3, 3, 9, /*transparent=*/true, /*key=*/0);
  disc.displayPixels[0] = 0;                                   // a key-coloured corner
  Probe& back = engine.Create<Probe>("back", 318, 198, 4, 3);  // hangs over the corner
  back.BindImage(wall);
  Probe& front = engine.Create<Probe>("front", 318, 197, 3, 3);
  front.BindImage(disc);
  front.SetZ(2);
  Probe& off = engine.Create<Probe>("off", -10, 0, 3, 3);  // wholly left of the screen
  off.BindImage(wall);

  DrawAll(engine, surface);
  auto at = [&](int x, int y) { return surface[y * kScreenWidth + x]; };
  EXPECT_EQ(at(318, 197), 0);  // the key-coloured corner lets the black through
  EXPECT_EQ(at(319, 197), 9);
  EXPECT_EQ(at(318, 198), 9);  // the transparent sprite is on top
  EXPECT_EQ(at(317, 198), 0);
  EXPECT_EQ(at(0, 0), 0);
}

TEST(SpritePictures, APictureOfAnotherSizeIsCentredInTheBox) {
  ScreenPixels surface{};
  SpriteEngine engine;
  const ImageItem small = SolidImage(2, 2, 5);
  Probe& p = engine.Create<Probe>("p", 10, 10, 6, 4);
  p.image = &small;  // the box keeps its size
  DrawAll(engine, surface);
  EXPECT_EQ(surface[11 * kScreenWidth + 12], 5);
  EXPECT_EQ(surface[11 * kScreenWidth + 11], 0);
  EXPECT_EQ(surface[12 * kScreenWidth + 13], 5);
}

}  // namespace
}  // namespace quillox
