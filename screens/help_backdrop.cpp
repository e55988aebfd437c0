// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_backdrop.h"

#include "core/game_state.h"

namespace quillox {

HelpBackdrop::HelpBackdrop(SpriteEngine& engine, const ImageCatalogue& images,
                           const ModeFlags& flags)
    : Sprite(engine, kRole), flags_(flags) {
  BindImage(images.Find("kredity"));
  SetZ(DrawingDepth(kRole));
}

void HelpBackdrop::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (!flags_.helpShown) Kill();
}

}  // namespace quillox
