// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds every sprite: advances them in the order they were made, tests their collisions, places
// their pictures by depth, and destroys the ones that killed themselves only when asked, so list
// positions stay valid during a pass.
#include <memory>
#include <utility>
#include <vector>

#include "media/frame_picture.h"
#include "platform/api/color.h"
#include "sprites/collision_grid.h"
#include "sprites/sprite.h"

namespace quillox {

class SpriteEngine {
 public:
  SpriteEngine() = default;
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  // Makes a sprite of class T (constructed from this engine and `args`), appends it to the
  // sprite list and puts it into the drawing order with Z 0.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    auto sprite = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *sprite;
    Add(std::move(sprite));
    return made;
  }

  // Advances every sprite that exists when the pass starts; sprites made during the pass first
  // move in the next one.
  void MoveAll(int32_t elapsed);
  // Destroys the sprites killed since the last call, the last killed first.
  void RemoveKilled();
  // The pictures to draw this frame, by ascending Z: every sprite with a converted picture whose
  // box reaches onto the screen, its picture centred in the box. Replaces what `placed` held.
  void PlaceAll(std::vector<PlacedImage>& placed) const;

  // The sprites in the order they were made, killed ones included until removed.
  const std::vector<std::unique_ptr<Sprite>>& Sprites() const { return sprites_; }
  // The drawing order.
  const std::vector<Sprite*>& DrawList() const { return drawList_; }
  // Destroys every sprite at once, as when the window closes.
  void Clear();

 private:
  friend class Sprite;
  void Add(std::unique_ptr<Sprite> sprite);
  void InsertIntoDrawList(Sprite* sprite);
  void RemoveFromDrawList(Sprite* sprite);
  void QueueDead(Sprite* sprite) { dead_.push_back(sprite); }
  void RectChanged(Sprite& sprite, const SpriteRect& before);
  // Sprite::TestCollisions: reports every sprite but `tester` that overlaps `mine`, a copy of the
  // tester's rectangle as the test began.
  int ReportOverlaps(Sprite& tester, SpriteRect mine);
  // The same over the sprite list from position `first` up to (not including) `end`.
  int ReportOverlapsInList(Sprite& tester, const SpriteRect& mine, std::size_t first,
                           std::size_t end);

  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<Sprite*> drawList_;
  std::vector<Sprite*> dead_;
  CollisionGrid grid_;
  uint64_t made_ = 0;         // sprites made so far: each one's place in the list order
  uint64_t rectChanges_ = 0;  // rectangles changed so far
  // The overlapping sprites a collision test found, to report in list order. A reaction may
  // start another test, which stacks its own above.
  std::vector<Sprite*> found_;
};

}  // namespace quillox
