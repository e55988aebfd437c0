// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures and the fixed colours of its display palette, written once: the game loads
// the pictures and merges their colours in this order (media/image_catalogue.h), and the picture
// tools (tools/pictures) draw them in the same order and check them against these colours.
#include <array>
#include <string_view>

#include "platform/api/color.h"

namespace quillox {

struct PictureEntry {
  std::string_view name;  // looked up by the game, stored as assets/images/<name>.bmp
  bool transparent;       // drawn without the pixels of its key colour
  Rgb keyColor;           // its top-left pixel: the colour a transparent picture leaves out
};

// The order decides which colours make it into the display palette: every picture's colour table
// is merged in turn, while free slots last.
inline constexpr std::array<PictureEntry, 17> kPictures = {{
    {"kostka1", false, {244, 236, 4}},
    {"kostka2", false, {244, 124, 4}},
    {"kostka3", false, {244, 12, 4}},
    {"kostka4", false, {60, 4, 244}},
    {"kostka5", false, {28, 244, 4}},
    {"kostka6", false, {148, 4, 172}},
    {"kostka7", false, {4, 226, 244}},
    {"kostka8", false, {252, 252, 252}},
    {"kostka9", false, {144, 144, 144}},
    {"micek", true, {0, 0, 0}},
    {"palka", false, {221, 221, 221}},
    {"pozadi", false, {28, 52, 100}},
    {"micek2", true, {4, 4, 4}},
    {"palka2", false, {221, 221, 221}},
    {"menu", false, {1, 1, 1}},
    {"kredity", false, {0, 0, 0}},
    {"vxlogo", false, {0, 0, 0}},
}};

// The colours every display palette holds before the pictures' colours, in slots 0–7 and
// 248–255.
struct FixedPaletteSlot {
  int slot;
  Rgb color;
};
inline constexpr std::array<FixedPaletteSlot, 16> kFixedPaletteSlots = {{
    {0, {0, 0, 0}},
    {1, {128, 0, 0}},
    {2, {0, 128, 0}},
    {3, {128, 128, 0}},
    {4, {0, 0, 128}},
    {5, {128, 0, 128}},
    {6, {0, 128, 128}},
    {7, {192, 192, 192}},
    {248, {128, 128, 128}},
    {249, {255, 0, 0}},
    {250, {0, 255, 0}},
    {251, {255, 255, 0}},
    {252, {0, 0, 255}},
    {253, {255, 0, 255}},
    {254, {0, 255, 255}},
    {255, {255, 255, 255}},
}};

}  // namespace quillox
