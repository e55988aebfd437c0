// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's title picture behind the main menu and its sub-screens; it removes itself when the
// menu goes.
#include "sprites/sprite.h"

namespace quillox {

struct World;

class MenuPicture final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kMenuPicture;

  MenuPicture(SpriteEngine& engine, World& world);
  void Advance(int32_t elapsed) override;

 private:
  World& world_;
};

}  // namespace quillox
