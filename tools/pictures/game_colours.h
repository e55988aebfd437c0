// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "rgb.h"

// The colours the rest of the game relies on: brick faces and joints, the
// play field and the pictures' key colours.

// Faces of bricks 1 to 9: yellow, orange, red, blue, green, purple, cyan,
// white and grey.
inline constexpr std::array<Rgb, 9> kBrickFaces = {{
    {244, 236, 4},
    {244, 124, 4},
    {244, 12, 4},
    {60, 4, 244},
    {28, 244, 4},
    {148, 4, 172},
    {4, 226, 244},
    {252, 252, 252},
    {144, 144, 144},
}};

// The near-black of the play field; the joints between bricks are drawn in it
// so they vanish into the field. The grey brick's joint is lighter so a grey
// wall still shows its courses.
inline constexpr Rgb kFieldBlack{4, 4, 4};
inline constexpr Rgb kGreyBrickJoint{43, 43, 43};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Ground of the menu title: almost black but its own entry, so the title
// never merges with the black the screen is cleared to.
inline constexpr Rgb kMenuGround{1, 1, 1};
