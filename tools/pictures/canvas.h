// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rgb.h"

// An 8-bit picture with its own colour table. Drawing is done in colours; the
// canvas files each new colour into its table in the order of first use, which
// is the order the game's palette merge will meet them in.
class Canvas {
 public:
  Canvas(int width, int height, Rgb ground);

  int width() const { return width_; }
  int height() const { return height_; }

  // Pixels outside the canvas are ignored, so shapes may overhang the edges.
  void set(int x, int y, Rgb colour);
  Rgb at(int x, int y) const;
  void fill_rect(int left, int top, int width, int height, Rgb colour);

  // The colours that some pixel still shows, in colour table order; overdrawn
  // colours are left out so they never take a slot of the game's palette.
  std::vector<Rgb> used_colours() const;

  // Puts a colour into the table that no pixel shows, so that it too has a slot
  // in the game's palette: the colour of texts the game draws over the picture.
  void keep_in_palette(Rgb colour) { kept_.push_back(colour); }

  // The 256 entries of the colour table as written to the file: the used
  // colours, the kept ones, then black. Black is in the game's palette from the start, so the
  // filler costs no slot when the tables are merged.
  std::array<Rgb, 256> colour_table() const;

 private:
  std::uint8_t index_of(Rgb colour);

  int width_;
  int height_;
  // Every colour drawn so far, in order of first use, and one index into them
  // per pixel, top row first.
  std::vector<Rgb> colours_;
  std::vector<std::uint8_t> indices_;
  std::vector<Rgb> kept_;
};
