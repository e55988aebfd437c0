// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

// One picture of the game, under the name the game looks it up by.
struct Picture {
  std::string name;
  Canvas canvas;
};

// All seventeen pictures in the order of the game's image list; that order
// decides which colours reach the display palette first.
std::vector<Picture> draw_all_pictures();

Canvas draw_brick(int number);  // 1 to 9
Canvas draw_grey_ball();
Canvas draw_green_ball();
Canvas draw_paddle(int width);
Canvas draw_background();
Canvas draw_menu_title();
Canvas draw_help_backdrop();
Canvas draw_maker_logo();
