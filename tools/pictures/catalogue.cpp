// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

std::vector<Picture> draw_all_pictures() {
  std::vector<Picture> pictures;
  for (int number = 1; number <= 9; ++number) {
    pictures.push_back({"kostka" + std::to_string(number), draw_brick(number)});
  }
  pictures.push_back({"micek", draw_grey_ball()});
  pictures.push_back({"palka", draw_paddle(30)});
  pictures.push_back({"pozadi", draw_background()});
  pictures.push_back({"micek2", draw_green_ball()});
  pictures.push_back({"palka2", draw_paddle(90)});
  pictures.push_back({"menu", draw_menu_title()});
  pictures.push_back({"kredity", draw_help_backdrop()});
  pictures.push_back({"vxlogo", draw_maker_logo()});
  return pictures;
}
