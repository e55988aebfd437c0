// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu_picture.h"

#include "core/world.h"

namespace quillox {

MenuPicture::MenuPicture(SpriteEngine& engine, World& world)
    : Sprite(engine, kRole), world_(world) {
  BindImage(world.images.Find("menu"));
  SetZ(5);
}

void MenuPicture::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  // The flag is polled at every advance, so clearing menuActive is enough to make the picture
  // remove itself.
  if (!world_.flags.menuActive) Kill();
}

}  // namespace quillox
