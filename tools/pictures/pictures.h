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

// Every picture of the game's list (media/picture_list.h), in its order; that
// order decides which colours reach the display palette first.
std::vector<Picture> draw_all_pictures();

Canvas draw_brick(int number);  // 1 to 9
Canvas draw_grey_ball();
Canvas draw_green_ball();
Canvas draw_paddle(int width);
Canvas draw_background();
Canvas draw_menu_title();
Canvas draw_help_backdrop();
Canvas draw_maker_logo();
