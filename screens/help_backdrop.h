// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture behind the help pages; it removes itself when they close.
#include "sprites/sprite.h"

namespace quillox {

struct ModeFlags;

class HelpBackdrop final : public Sprite {
 public:
  static constexpr SpriteRole kRole = SpriteRole::kHelpBackdrop;

  // It reads only whether its screen is up.
  HelpBackdrop(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags);
  void Advance(int32_t elapsed) override;

 private:
  const ModeFlags& flags_;
};

}  // namespace quillox
