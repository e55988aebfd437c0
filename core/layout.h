// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things stand on the 320 × 200 picture, in screen pixels. The rules of play and the
// screens' texts are laid out against these; the pictures (assets/) are drawn to match them.
#include "platform/api/color.h"

namespace quillox {

inline constexpr int kScreenCentreX = kScreenWidth / 2;  // the serve and every centred text

// The play field. The background's stone walls leave the field open from X 20 to 298 and from
// Y 19 down; the bottom is open.
inline constexpr double kFieldLeft = 20;    // the ball bounces off it, sliding bricks turn at it
inline constexpr double kFieldRight = 298;  // the same for the ball, the paddle and the bricks
inline constexpr double kFieldTop = 19;     // the ceiling the ball bounces off
// Quirk: the paddle stops at X 22, two pixels short of the wall the ball bounces off, while its
// right limit is the ball's (docs/quirks.md). The serve's centre lies well inside either way.
inline constexpr double kPaddleLeftLimit = 22;
inline constexpr double kPaddleTop = 173;  // the paddle's row: a ball rides and bounces on it
inline constexpr double kLossLine = 185;   // a ball whose bottom passes it is lost
inline constexpr double kPaddleStartCentre = 179;  // right of the centre it will glide to

// The level grid: fourteen columns of 20 × 15 bricks from (20, 18); a row ends at the right wall.
inline constexpr double kBrickGridLeft = 20;
inline constexpr double kBrickGridTop = 18;
inline constexpr double kBrickWidth = 20;
inline constexpr double kBrickHeight = 15;

// Texts. Lists (the menu, the settings, the table) step down by one row pitch from their top.
inline constexpr int kRowPitch = 14;
inline constexpr int kListTop = 90;     // the menu's first line, the table's first row, the prompt
inline constexpr int kHeadingY = 62;    // "NEJLEPŠÍ HRÁČI", "KONEC HRY"
inline constexpr int kPressEscY = 174;  // "Stiskni ESC..." at the foot of the menu-like screens
inline constexpr int kPlayMessageY = 30;  // "DEMO" or "PAUZA"; the bonus one row below

}  // namespace quillox
