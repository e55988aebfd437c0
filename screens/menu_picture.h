// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's title picture behind the main menu and its sub-screens; it removes itself when the
// menu goes.
#include "sprites/sprite.h"

namespace quillox {

struct ModeFlags;

class MenuPicture final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kMenuPicture;

  // It reads only whether its screen is up.
  MenuPicture(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags);
  void Advance(int32_t elapsed) override;

 private:
  const ModeFlags& flags_;
};

}  // namespace quillox
