// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a sprite is in the game. Every sprite class stands for exactly one role and says it when
// it is made, so the rules find the ball, the paddle or the bricks by asking, never by trying
// casts.
#include <cstdint>

namespace quillox {

enum class SpriteRole : uint8_t {
  kBackground,    // the play field's walls and dark ground
  kPaddle,        // the player's paddle
  kBall,          // a ball in play or riding on the paddle
  kBrick,         // a brick of the level
  kMenuPicture,   // the title picture over the main menu
  kHelpBackdrop,  // the picture behind the help pages
  kMakerLogo,     // the maker's logo at start-up
};

}  // namespace quillox
