// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite.h"

#include "sprites/sprite_engine.h"

namespace quillox {

int Sprite::TestCollisions() {
  if (killed_) return 0;
  // The rectangle is taken once: a reaction that moves this sprite does not change what the rest
  // of the pass tests against.
  const SpriteRect mine = BoundsRect();
  const auto& sprites = engine_.Sprites();
  const std::size_t count = sprites.size();
  int overlaps = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Sprite& other = *sprites[i];
    if (&other == this) continue;
    // Quirk: killed sprites still count, and the pass goes on after this sprite kills itself: two
    // bricks hit by one ball in one frame both turn it (docs/quirks.md).
    if (other.BoundsRect().Overlaps(mine)) {
      ++overlaps;
      OnCollide(other);
    }
  }
  return overlaps;
}

void Sprite::Kill() {
  if (killed_) return;
  killed_ = true;
  engine_.QueueDead(this);
}

void Sprite::SetZ(int32_t z) {
  if (z == z_) return;
  // A sprite still being made takes its place in the drawing order when the engine adds it,
  // which lands it where a removal and a new insertion would.
  if (!registered_) {
    z_ = z;
    return;
  }
  engine_.RemoveFromDrawList(this);
  z_ = z;
  engine_.InsertIntoDrawList(this);
}

SpriteRect Sprite::BoundsRect() const {
  const auto left = static_cast<int32_t>(x);  // truncation toward zero
  const auto top = static_cast<int32_t>(y);
  return {left, top, left + width, top + height};
}

void Sprite::BindImage(const ImageItem& item) {
  image = &item;
  width = item.Width();
  height = item.Height();
}

}  // namespace quillox
