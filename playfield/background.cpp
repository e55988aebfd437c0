// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/background.h"

#include "core/world.h"

namespace quillox {

Background::Background(SpriteEngine& engine, World& world) : Sprite(engine, kRole), world_(world) {
  BindImage(world.images.Find("pozadi"));
  SetZ(DrawingDepth(kRole));
}

void Background::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (world_.flags.clearPlayfield) Kill();
}

void AddBackground(World& world) {
  world.sprites.Create<Background>(world);
}

}  // namespace quillox
