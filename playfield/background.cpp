// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/background.h"

#include "core/game_state.h"
#include "sprites/sprite_engine.h"

namespace quillox {

// The flags are kept by reference, not copied, so they must outlive the sprite.
Background::Background(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags)
    : Sprite(engine, kRole), flags_(flags) {
  BindImage(images.Find("pozadi"));
  SetZ(DrawingDepth(kRole));
}

void Background::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  // Tested on each step, so the background goes on its first step after the flag is set.
  if (flags_.clearPlayfield) Kill();
}

void AddBackground(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags) {
  engine.Create<Background>(images, flags);
}

}  // namespace quillox
