// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevelled_square.h"
#include "brick_lettering.h"
#include "game_colours.h"
#include "pictures.h"

namespace {

constexpr int kMenuWidth = 278;
constexpr int kMenuHeight = 69;

// The picture is drawn in the screen's top-left corner; its content is kept to
// this box, centred over the menu lines.
constexpr int kContentLeft = 43;
constexpr int kContentWidth = 230;

constexpr int kTitleTop = 14;
constexpr int kKeyTop = 57;
constexpr int kKeySquare = 5;
constexpr int kKeyPitch = 9;
constexpr BrickLettering kTitleStyle = {5, 4, 2, kLetterShadow, kGameTitleBricks};

}  // namespace

Canvas draw_menu_title() {
  Canvas menu(kMenuWidth, kMenuHeight, kMenuGround);
  const int title_width = lettering_width(kGameTitle, kTitleStyle);
  const int title_left = kContentLeft + (kContentWidth - title_width) / 2;
  draw_lettering(menu, kGameTitle, title_left, kTitleTop, kTitleStyle);

  // Under the title, one square of every brick the walls are built of.
  const int key_width = 8 * kKeyPitch + kKeySquare;
  const int key_left = title_left + (title_width - key_width) / 2;
  for (int brick = 0; brick < 9; ++brick) {
    const int left = key_left + brick * kKeyPitch;
    menu.fill_rect(left + kTitleStyle.shadow_offset, kKeyTop + kTitleStyle.shadow_offset,
                   kKeySquare, kKeySquare, kLetterShadow);
    draw_bevelled_square(menu, left, kKeyTop, kKeySquare, kBrickFaces[brick]);
  }
  return menu;
}
