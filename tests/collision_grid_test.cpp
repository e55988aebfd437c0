// SPDX-License-Identifier: GPL-3.0-or-later
// The collision grid against the whole sprite list: over random layouts, and with reactions that
// move, kill and make sprites in the middle of a test, every collision test must meet the same
// sprites in the same order as a test that scans every sprite in the list.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "sprites/sprite_engine.h"

namespace quillox {
namespace {

// One collision test as seen from outside: who tested, whom it met, in order.
struct Meeting {
  int tester = 0;
  std::vector<int> met;
  int reported = 0;
  friend bool operator==(const Meeting&, const Meeting&) = default;
  friend void PrintTo(const Meeting& m, std::ostream* out) {
    *out << m.tester << " met " << testing::PrintToString(m.met) << ", reported " << m.reported;
  }
};

class World;

class Block : public Sprite {
 public:
  Block(SpriteEngine& engine, World& world, int id)
      : Sprite(engine, SpriteRole::kBrick), world(world), id(id) {}
  void OnCollide(Sprite& other) override;

  World& world;
  const int id;
};

// A set of blocks and the random choices of their reactions. Two worlds made from one seed make
// the same choices as long as they see the same meetings.
class World {
 public:
  World(uint32_t seed, bool scanWholeList) : random_(seed), scanWholeList_(scanWholeList) {
    const int count = Pick(0, 120);
    for (int i = 0; i < count; ++i)
      Make();
    for (const auto& sprite : engine_.Sprites()) {
      if (Chance(10)) sprite->Kill();
    }
  }

  // A number of tests, with moves, kills and removals between them; the meetings in order.
  std::vector<Meeting> Run(int tests) {
    for (int i = 0; i < tests; ++i) {
      if (engine_.Sprites().empty()) Make();
      auto& tester = static_cast<Block&>(*engine_.Sprites()[Pick(0, Count() - 1)]);
      log_.push_back({tester.id, {}, 0});
      const std::size_t entry = log_.size() - 1;
      const int reported = scanWholeList_ ? ScanWholeList(tester) : tester.TestCollisions();
      log_[entry].reported = reported;
      if (Chance(30)) PlaceAnew(*engine_.Sprites()[Pick(0, Count() - 1)]);
      if (Chance(10)) engine_.RemoveKilled();
    }
    return log_;
  }

  // A reaction: mostly nothing, sometimes a move, a kill or a new sprite, of anyone.
  void React(Block& tester, Block& other) {
    for (std::size_t i = log_.size(); i-- > 0;) {
      if (log_[i].tester == tester.id) {
        log_[i].met.push_back(other.id);
        break;
      }
    }
    switch (Pick(0, 9)) {
      case 0:
        PlaceAnew(tester);
        break;
      case 1:
        PlaceAnew(*engine_.Sprites()[Pick(0, Count() - 1)]);
        break;
      case 2:
        engine_.Sprites()[Pick(0, Count() - 1)]->Kill();
        break;
      case 3:
        Make();
        break;
      default:
        break;
    }
  }

 private:
  // What a collision test did before the grid: every sprite of the list as it stands when its
  // turn comes, up to those made during the test.
  int ScanWholeList(Block& tester) {
    if (tester.Killed()) return 0;
    const SpriteRect mine = tester.BoundsRect();
    const std::size_t end = engine_.Sprites().size();
    int overlaps = 0;
    for (std::size_t i = 0; i < end; ++i) {
      Sprite& other = *engine_.Sprites()[i];
      if (&other == &tester || !other.BoundsRect().Overlaps(mine)) continue;
      ++overlaps;
      tester.OnCollide(other);
    }
    return overlaps;
  }

  void Make() { PlaceAnew(engine_.Create<Block>(*this, nextId_++)); }

  // Mostly bricks and balls on the picture; some large, some without area, some off the picture,
  // some between whole pixels, many with an edge on or next to a multiple of 16, where the cells
  // of any grid meet.
  void PlaceAnew(Sprite& sprite) {
    switch (Pick(0, 9)) {
      case 0:
        sprite.Resize(Pick(100, 330), Pick(60, 210));
        break;
      case 1:
        sprite.Resize(Pick(-3, 0), Pick(-3, 15));
        break;
      default:
        sprite.Resize(Pick(10, 30), Pick(8, 16));
        break;
    }
    const double fraction = Pick(0, 3) / 4.0;
    if (Chance(10)) {
      sprite.MoveTo(Pick(-400, 700) + fraction, Pick(-300, 500) - fraction);
    } else if (Chance(40)) {
      sprite.MoveTo(Pick(-1, 20) * 16 + Pick(-1, 1), Pick(-1, 13) * 16 + Pick(-1, 1));
    } else {
      sprite.MoveTo(Pick(-20, 330) + fraction, Pick(-20, 210) - fraction);
    }
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Pick(0, 99) < percent; }
  int Count() const { return static_cast<int>(engine_.Sprites().size()); }

  std::mt19937 random_;
  bool scanWholeList_;
  SpriteEngine engine_;
  std::vector<Meeting> log_;
  int nextId_ = 0;
};

void Block::OnCollide(Sprite& other) {
  world.React(*this, static_cast<Block&>(other));
}

TEST(CollisionGrid, MeetsWhatAScanOfTheWholeListMeetsInTheSameOrder) {
  int meetings = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const std::vector<Meeting> expected = World(seed, /*scanWholeList=*/true).Run(60);
    const std::vector<Meeting> actual = World(seed, /*scanWholeList=*/false).Run(60);
    ASSERT_EQ(actual, expected) << "seed " << seed;
    for (const Meeting& m : expected)
      meetings += static_cast<int>(m.met.size());
  }
  // The layouts are crowded enough for the comparison to mean something.
  EXPECT_GT(meetings, 10000);
}

}  // namespace
}  // namespace quillox
