// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which sprites stand near a rectangle: the picture cut into cells of 16 × 16 pixels, each
// listing the sprites whose rectangles reach into it, so a collision test looks at a few bricks
// instead of every sprite. Sprites too large for a few cells (the backgrounds, the menu's
// picture), of no area, or wholly outside the picture are kept in one list that every test
// looks at; a rectangle partly outside counts in the cells at the picture's edge.
#include <array>
#include <vector>

#include "platform/api/color.h"

namespace quillox {

class Sprite;
struct SpriteRect;

class CollisionGrid {
 public:
  void Insert(Sprite* sprite, const SpriteRect& rect);
  void Remove(Sprite* sprite, const SpriteRect& rect);
  // The sprite's rectangle changed from `from` to `to`.
  void Move(Sprite* sprite, const SpriteRect& from, const SpriteRect& to);
  void Clear();

  // Calls `visit` for every sprite that may overlap `rect`: each sprite in the cells it covers,
  // once per such cell, and every sprite of the wide list. False, with no call, for a rectangle
  // the cells cannot answer for (a wide one): every sprite may overlap it.
  template <class Visit>
  bool VisitNear(const SpriteRect& rect, Visit visit) const {
    const Span span = SpanOf(rect);
    if (span.wide) return false;
    for (int row = span.top; row <= span.bottom; ++row) {
      for (int column = span.left; column <= span.right; ++column) {
        for (Sprite* sprite : cells_[row * kColumns + column])
          visit(sprite);
      }
    }
    for (Sprite* sprite : wide_)
      visit(sprite);
    return true;
  }

 private:
  static constexpr int kCellShift = 4;  // 16 pixels
  static constexpr int kCellSize = 1 << kCellShift;
  static constexpr int kColumns = (kScreenWidth + kCellSize - 1) >> kCellShift;
  static constexpr int kRows = (kScreenHeight + kCellSize - 1) >> kCellShift;
  static constexpr int kMostCellsAcross = 4;

  // The cells a rectangle covers, or none (wide) for the list every test looks at.
  struct Span {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool wide = true;
    friend bool operator==(const Span&, const Span&) = default;
  };
  static Span SpanOf(const SpriteRect& rect);
  void Add(Sprite* sprite, const Span& span);
  void Drop(Sprite* sprite, const Span& span);

  std::array<std::vector<Sprite*>, kColumns * kRows> cells_;
  std::vector<Sprite*> wide_;
};

}  // namespace quillox
