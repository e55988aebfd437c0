// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play field's background: the walls and the dark field the ball plays on.
#include "sprites/sprite.h"

namespace quillox {

struct ModeFlags;

class Background final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kBackground;

  // It reads only whether the play field is being cleared.
  Background(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags);
  void Advance(int32_t elapsed) override;

 private:
  const ModeFlags& flags_;
};

// Makes the background at (0, 0), under everything else.
void AddBackground(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags);

}  // namespace quillox
