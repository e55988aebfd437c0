// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite_engine.h"

#include <algorithm>
#include <cstring>

namespace quillox {

void SpriteEngine::Add(std::unique_ptr<Sprite> sprite) {
  Sprite* raw = sprite.get();
  raw->registered_ = true;
  sprites_.push_back(std::move(sprite));
  InsertIntoDrawList(raw);
}

// In front of the first sprite of equal or greater Z: among equals, the one that took its Z
// last is drawn first, underneath the others.
void SpriteEngine::InsertIntoDrawList(Sprite* sprite) {
  const auto at = std::find_if(drawList_.begin(), drawList_.end(),
                               [z = sprite->z_](const Sprite* s) { return s->z_ >= z; });
  drawList_.insert(at, sprite);
}

void SpriteEngine::RemoveFromDrawList(Sprite* sprite) {
  drawList_.erase(std::find(drawList_.begin(), drawList_.end(), sprite));
}

void SpriteEngine::MoveAll(int32_t elapsed) {
  const std::size_t count = sprites_.size();
  for (std::size_t i = 0; i < count; ++i)
    sprites_[i]->Advance(elapsed);
}

void SpriteEngine::RemoveKilled() {
  while (!dead_.empty()) {
    Sprite* sprite = dead_.back();
    dead_.pop_back();
    RemoveFromDrawList(sprite);
    sprites_.erase(std::find_if(sprites_.begin(), sprites_.end(),
                                [sprite](const auto& owned) { return owned.get() == sprite; }));
  }
}

void SpriteEngine::Clear() {
  dead_.clear();
  drawList_.clear();
  sprites_.clear();
}

void SpriteEngine::DrawAll() {
  if (surface_ == nullptr) return;
  const SpriteRect screen{0, 0, kScreenWidth, kScreenHeight};
  for (const Sprite* sprite : drawList_) {
    if (sprite->image != nullptr && sprite->BoundsRect().Overlaps(screen)) Draw(*sprite);
  }
}

void SpriteEngine::Draw(const Sprite& sprite) {
  const ImageItem& image = *sprite.image;
  const int w = image.Width();
  const int h = image.Height();
  if (image.displayPixels.size() != static_cast<std::size_t>(w) * h) return;  // not converted
  // A picture of another size than the sprite's box is centred in it.
  const SpriteRect box = sprite.BoundsRect();
  const int left = box.left + (sprite.width - w) / 2;
  const int top = box.top + (sprite.height - h) / 2;
  const int x0 = std::max(left, 0), x1 = std::min(left + w, kScreenWidth);
  const int y0 = std::max(top, 0), y1 = std::min(top + h, kScreenHeight);
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* src = image.displayPixels.data() + (y - top) * w + (x0 - left);
    uint8_t* dst = surface_->data() + y * kScreenWidth + x0;
    if (!image.transparent) {
      std::memcpy(dst, src, x1 - x0);
      continue;
    }
    for (int x = 0; x < x1 - x0; ++x) {
      if (src[x] != image.displayKey) dst[x] = src[x];
    }
  }
}

}  // namespace quillox
