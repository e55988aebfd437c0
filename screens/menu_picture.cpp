// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu_picture.h"

#include "core/game_state.h"

namespace quillox {

MenuPicture::MenuPicture(SpriteEngine& engine, const ImageCatalogue& images, const ModeFlags& flags)
    : Sprite(engine, kRole), flags_(flags) {
  BindImage(images.Find("menu"));
  SetZ(DrawingDepth(kRole));
}

void MenuPicture::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (!flags_.menuActive) Kill();
}

}  // namespace quillox
