// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>
#include <string>

#include "media/picture_list.h"
#include "pictures.h"

namespace {

// The drawing of the picture the game knows by `name`.
Canvas draw_picture(std::string_view name) {
  // The seventh character is the brick number: "kostka3" draws brick 3, while "kostka0" and
  // "kostka10" fall through to the exception at the end.
  if (name.size() == 7 && name.starts_with("kostka") && name[6] >= '1' && name[6] <= '9') {
    return draw_brick(name[6] - '0');
  }
  if (name == "micek") return draw_grey_ball();
  if (name == "micek2") return draw_green_ball();
  if (name == "palka") return draw_paddle(30);
  if (name == "palka2") return draw_paddle(90);
  if (name == "pozadi") return draw_background();
  if (name == "menu") return draw_menu_title();
  if (name == "kredity") return draw_help_backdrop();
  if (name == "vxlogo") return draw_maker_logo();
  throw std::runtime_error("no drawing for the picture " + std::string(name));
}

}  // namespace

// Draws the pictures in the order of the game's own list, each paired with its name. An entry
// without a drawing throws, so the caller gets the complete set or none.
std::vector<Picture> draw_all_pictures() {
  std::vector<Picture> pictures;
  pictures.reserve(quillox::kPictures.size());
  for (const quillox::PictureEntry& entry : quillox::kPictures) {
    pictures.push_back({std::string(entry.name), draw_picture(entry.name)});
  }
  return pictures;
}
