// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's logo, the first screen: it counts the logo's steps and, at the last one, runs the
// closing sequence that leads to the menu.
#include "sprites/sprite.h"

namespace quillox {

struct Shell;

class MakerLogo final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kMakerLogo;

  MakerLogo(SpriteEngine& engine, const ImageCatalogue& images, Shell& shell);
  void Advance(int32_t elapsed) override;

 private:
  Shell& shell_;
};

// The logo screen, made in `engine`; nothing if it is already up.
void ShowLogo(Shell& shell, SpriteEngine& engine, const ImageCatalogue& images);

}  // namespace quillox
