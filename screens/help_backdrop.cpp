// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_backdrop.h"

#include "core/world.h"

namespace quillox {

HelpBackdrop::HelpBackdrop(SpriteEngine& engine, World& world)
    : Sprite(engine, kRole), world_(world) {
  BindImage(world.images.Find("kredity"));
  SetZ(6);
}

void HelpBackdrop::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  // helpShown must already be set when the first step comes, or the picture removes itself at
  // once.
  if (!world_.flags.helpShown) Kill();
}

}  // namespace quillox
