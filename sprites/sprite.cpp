// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite.h"

#include "sprites/sprite_engine.h"

namespace quillox {

int Sprite::TestCollisions() {
  if (killed_) return 0;
  // The rectangle is taken once: a reaction that moves this sprite does not change what the rest
  // of the pass tests against.
  return engine_.ReportOverlaps(*this, rect_);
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

void Sprite::MoveTo(double x, double y) {
  x_ = x;
  y_ = y;
  UpdateRect();
}

void Sprite::Resize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  UpdateRect();
}

void Sprite::UpdateRect() {
  const auto left = static_cast<int32_t>(x_);  // truncation toward zero
  const auto top = static_cast<int32_t>(y_);
  const SpriteRect before = rect_;
  rect_ = {left, top, left + width_, top + height_};
  if (registered_ && rect_ != before) engine_.RectChanged(*this, before);
}

void Sprite::BindImage(const ImageItem& item) {
  image = &item;
  Resize(item.Width(), item.Height());
}

}  // namespace quillox
