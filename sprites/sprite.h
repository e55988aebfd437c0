// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A positioned picture with a per-frame step and, for the ball and the bricks, a reaction to
// overlapping another sprite. Every sprite lives in the engine that created it.
#include <cstdint>
#include <type_traits>

#include "media/image_catalogue.h"
#include "sprites/sprite_role.h"

namespace quillox {

class SpriteEngine;

// A sprite's rectangle, for collisions and drawing: x and y truncated toward zero.
struct SpriteRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  // Quirk: strict tests: rectangles that only share an edge do not overlap, so a ball resting
  // on the paddle does not touch it (docs/quirks.md).
  bool Overlaps(const SpriteRect& o) const {
    return o.left < right && o.right > left && o.top < bottom && o.bottom > top;
  }
  friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
};

class Sprite {
 public:
  Sprite(SpriteEngine& engine, SpriteRole role) : engine_(engine), role_(role) {}
  virtual ~Sprite() = default;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The per-frame step. The base step has nothing to animate; every sprite still calls it first.
  virtual void Advance(int32_t /*elapsed*/) {}
  // Called by this sprite's own TestCollisions for each sprite it overlaps.
  virtual void OnCollide(Sprite& /*other*/) {}

  // Reports every sprite of the engine that overlaps this one to OnCollide, in the order they
  // were made; returns how many. Sprites made during the test are not met.
  int TestCollisions();
  // Marks the sprite for removal by the engine's next RemoveKilled.
  void Kill();
  bool Killed() const { return killed_; }
  SpriteRole Role() const { return role_; }

  int32_t Z() const { return z_; }
  // Moves the sprite in the drawing order.
  void SetZ(int32_t z);

  // The top-left corner, in screen pixels, and the box's size. The position and the size change
  // only through the calls below, so the engine always knows where every sprite stands.
  double X() const { return x_; }
  double Y() const { return y_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void MoveTo(double x, double y);
  void SetX(double x) { MoveTo(x, y_); }
  void SetY(double y) { MoveTo(x_, y); }
  void Resize(int32_t width, int32_t height);
  SpriteRect BoundsRect() const { return rect_; }
  // Takes `item` as the picture, with the sprite's width and height from it.
  void BindImage(const ImageItem& item);
  // Half the width, in whole pixels: the rules halve widths by integer division, so a 15-pixel
  // ball's half is 7.
  int32_t HalfWidth() const { return width_ / 2; }

  // The picture drawn in the box (centred in it when their sizes differ).
  const ImageItem* image = nullptr;

 protected:
  SpriteEngine& Engine() const { return engine_; }

 private:
  friend class SpriteEngine;
  // Takes the new rectangle, and tells the engine when the sprite is already in it.
  void UpdateRect();

  SpriteEngine& engine_;
  const SpriteRole role_;
  double x_ = 0;
  double y_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  SpriteRect rect_;
  uint64_t madeAs_ = 0;  // the engine's count of sprites made when it took this one: list order
  int32_t z_ = 0;
  bool killed_ = false;
  bool registered_ = false;
};

// The sprite as the class of its role, or null for a sprite of another role. T names its role as
// T::kRole and passes it to every sprite it makes; being final, no class below it has another.
template <class T>
T* SpriteAs(Sprite& sprite) {
  static_assert(std::is_final_v<T>, "a role's class stands for that role alone");
  return sprite.Role() == T::kRole ? static_cast<T*>(&sprite) : nullptr;
}
template <class T>
const T* SpriteAs(const Sprite& sprite) {
  static_assert(std::is_final_v<T>, "a role's class stands for that role alone");
  return sprite.Role() == T::kRole ? static_cast<const T*>(&sprite) : nullptr;
}

}  // namespace quillox
