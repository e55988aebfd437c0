// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture behind the help pages; it removes itself when they close.
#include "sprites/sprite.h"

namespace quillox {

struct World;

class HelpBackdrop : public Sprite {
 public:
  HelpBackdrop(SpriteEngine& engine, World& world);
  void Advance(int32_t elapsed) override;

 private:
  World& world_;
};

}  // namespace quillox
