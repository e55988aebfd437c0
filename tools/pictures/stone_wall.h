// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "canvas.h"
#include "rect.h"

// Blue stone of the wall around the play field, from the mortar up to the
// glint on the stones' upper edges.
inline constexpr std::array<Rgb, 8> kStone = {{{28, 52, 100},
                                               {36, 64, 120},
                                               {44, 76, 140},
                                               {52, 88, 156},
                                               {60, 100, 170},
                                               {72, 116, 186},
                                               {88, 134, 202},
                                               {112, 156, 220}}};
inline constexpr Rgb kMortar = kStone[0];

// The play field's frame: a dark line hugging the field and a light line
// outside it, so the field stands sunk into the wall.
inline constexpr Rgb kFieldEdge{12, 12, 12};
inline constexpr Rgb kFrameLight{128, 176, 240};

// Fills the area with blue stones laid in courses, the courses lined up with
// the canvas so walls drawn in pieces still meet. `seed` picks the grain.
void draw_stone_wall(Canvas& canvas, Rect area, std::uint32_t seed);

// Sinks a near-black play field into a wall: the field, then the dark and the
// light frame line one and two pixels outside it.
void draw_sunken_field(Canvas& canvas, Rect field);
