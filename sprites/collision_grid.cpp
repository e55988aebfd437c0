// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/collision_grid.h"

#include <algorithm>

#include "sprites/sprite.h"

namespace quillox {
namespace {

void Erase(std::vector<Sprite*>& list, Sprite* sprite) {
  const auto at = std::find(list.begin(), list.end(), sprite);
  if (at == list.end()) return;
  *at = list.back();  // the order within a cell does not matter: answers are sorted by the engine
  list.pop_back();
}

}  // namespace

CollisionGrid::Span CollisionGrid::SpanOf(const SpriteRect& rect) {
  Span span;
  // Overlap is strict, so a rectangle without area would match by its left or top edge alone;
  // such sprites stay in the wide list.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return span;
  // Wholly outside: clamping would pile it onto the edge cells for nothing.
  if (rect.right <= 0 || rect.bottom <= 0 || rect.left >= kScreenWidth ||
      rect.top >= kScreenHeight) {
    return span;
  }
  // Arithmetic shifts round toward minus infinity, so a rectangle hanging over the left or top
  // edge still starts in cell 0 after clamping. Clamping keeps the cells of two overlapping
  // rectangles overlapping.
  span.left = std::clamp(rect.left >> kCellShift, 0, kColumns - 1);
  span.top = std::clamp(rect.top >> kCellShift, 0, kRows - 1);
  span.right = std::clamp((rect.right - 1) >> kCellShift, 0, kColumns - 1);
  span.bottom = std::clamp((rect.bottom - 1) >> kCellShift, 0, kRows - 1);
  if (span.right - span.left >= kMostCellsAcross || span.bottom - span.top >= kMostCellsAcross)
    return Span{};
  span.wide = false;
  return span;
}

void CollisionGrid::Add(Sprite* sprite, const Span& span) {
  if (span.wide) {
    wide_.push_back(sprite);
    return;
  }
  for (int row = span.top; row <= span.bottom; ++row) {
    for (int column = span.left; column <= span.right; ++column)
      cells_[row * kColumns + column].push_back(sprite);
  }
}

void CollisionGrid::Drop(Sprite* sprite, const Span& span) {
  if (span.wide) {
    Erase(wide_, sprite);
    return;
  }
  for (int row = span.top; row <= span.bottom; ++row) {
    for (int column = span.left; column <= span.right; ++column)
      Erase(cells_[row * kColumns + column], sprite);
  }
}

void CollisionGrid::Insert(Sprite* sprite, const SpriteRect& rect) {
  Add(sprite, SpanOf(rect));
}

void CollisionGrid::Remove(Sprite* sprite, const SpriteRect& rect) {
  Drop(sprite, SpanOf(rect));
}

void CollisionGrid::Move(Sprite* sprite, const SpriteRect& from, const SpriteRect& to) {
  const Span before = SpanOf(from);
  const Span after = SpanOf(to);
  if (before == after) return;
  Drop(sprite, before);
  Add(sprite, after);
}

void CollisionGrid::Clear() {
  for (auto& cell : cells_)
    cell.clear();
  wide_.clear();
}

}  // namespace quillox
