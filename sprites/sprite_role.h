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

// The drawing depth (Z) each role's sprites take when made: higher is drawn over lower. The
// shell's full pictures lie over the whole play field, so the menu, the help pages and the logo
// hide a game left behind them until it clears itself.
constexpr int32_t DrawingDepth(SpriteRole role) {
  switch (role) {
    case SpriteRole::kBackground:
      return 0;
    case SpriteRole::kPaddle:
    case SpriteRole::kBrick:
      return 1;
    case SpriteRole::kBall:
      return 2;  // over the paddle it rides on and the bricks it passes through
    case SpriteRole::kMenuPicture:
      return 5;
    case SpriteRole::kHelpBackdrop:
    case SpriteRole::kMakerLogo:
      return 6;
  }
  return 0;
}

}  // namespace quillox
