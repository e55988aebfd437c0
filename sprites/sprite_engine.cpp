// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite_engine.h"

#include <algorithm>

namespace quillox {

void SpriteEngine::Add(std::unique_ptr<Sprite> sprite) {
  Sprite* raw = sprite.get();
  raw->registered_ = true;
  raw->madeAs_ = made_++;
  sprites_.push_back(std::move(sprite));
  InsertIntoDrawList(raw);
  grid_.Insert(raw, raw->rect_);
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

void SpriteEngine::RectChanged(Sprite& sprite, const SpriteRect& before) {
  ++rectChanges_;
  grid_.Move(&sprite, before, sprite.rect_);
}

int SpriteEngine::ReportOverlaps(Sprite& tester, const SpriteRect mine) {
  // Sprites made by a reaction during the test are not met.
  const std::size_t end = sprites_.size();
  const std::size_t base = found_.size();
  const bool nearOnly = grid_.VisitNear(mine, [&](Sprite* other) {
    if (other != &tester && other->rect_.Overlaps(mine)) found_.push_back(other);
  });
  if (!nearOnly) return ReportOverlapsInList(tester, mine, 0, end);
  // A sprite spanning several of the cells was found once in each.
  if (found_.size() - base > 1) {
    const auto byListOrder = [](const Sprite* a, const Sprite* b) {
      return a->madeAs_ < b->madeAs_;
    };
    std::sort(found_.begin() + base, found_.end(), byListOrder);
    found_.erase(std::unique(found_.begin() + base, found_.end()), found_.end());
  }

  // Quirk: killed sprites still count, and the pass goes on after the tester kills itself: two
  // bricks hit by one ball in one frame both turn it (docs/quirks.md).
  // What was found holds as long as no rectangle changes; a reaction that moves a sprite (the
  // ball bouncing off the paddle) hands the rest of the test to the list, as it stands then.
  const uint64_t changesBefore = rectChanges_;
  int overlaps = 0;
  for (std::size_t i = base; i < found_.size(); ++i) {
    Sprite& other = *found_[i];
    ++overlaps;
    tester.OnCollide(other);
    if (rectChanges_ == changesBefore) continue;
    const auto next = std::upper_bound(
        sprites_.begin(), sprites_.end(), other.madeAs_,
        [](uint64_t madeAs, const auto& sprite) { return madeAs < sprite->madeAs_; });
    found_.resize(base);
    return overlaps + ReportOverlapsInList(tester, mine, next - sprites_.begin(), end);
  }
  found_.resize(base);
  return overlaps;
}

int SpriteEngine::ReportOverlapsInList(Sprite& tester, const SpriteRect& mine, std::size_t first,
                                       std::size_t end) {
  int overlaps = 0;
  for (std::size_t i = first; i < end; ++i) {
    Sprite& other = *sprites_[i];
    if (&other == &tester) continue;
    // Quirk: killed sprites still count (docs/quirks.md).
    if (other.rect_.Overlaps(mine)) {
      ++overlaps;
      tester.OnCollide(other);
    }
  }
  return overlaps;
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
    grid_.Remove(sprite, sprite->rect_);
    sprites_.erase(std::find_if(sprites_.begin(), sprites_.end(),
                                [sprite](const auto& owned) { return owned.get() == sprite; }));
  }
}

void SpriteEngine::Clear() {
  dead_.clear();
  drawList_.clear();
  grid_.Clear();
  sprites_.clear();
}

void SpriteEngine::PlaceAll(std::vector<PlacedImage>& placed) const {
  placed.clear();
  const SpriteRect screen{0, 0, kScreenWidth, kScreenHeight};
  for (const Sprite* sprite : drawList_) {
    const ImageItem* image = sprite->image;
    if (image == nullptr || !sprite->rect_.Overlaps(screen)) continue;
    const int w = image->Width();
    const int h = image->Height();
    if (image->displayPixels.size() != static_cast<std::size_t>(w) * h) continue;  // not converted
    // A picture of another size than the sprite's box is centred in it.
    placed.push_back({image, sprite->rect_.left + (sprite->width_ - w) / 2,
                      sprite->rect_.top + (sprite->height_ - h) / 2});
  }
}

}  // namespace quillox
