// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <stdexcept>

// Stores a picture as one index per pixel into a growing list of colours. The ground takes slot 0
// and the indices start at zero, so a new canvas already shows it everywhere. Drawing goes through
// set, which finds or adds the colour; the output table is then built from the slots still in use.
Canvas::Canvas(int width, int height, Rgb ground)
    : width_(width), height_(height), indices_(static_cast<std::size_t>(width * height)) {
  colours_.push_back(ground);
}

void Canvas::set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  indices_[y * width_ + x] = index_of(colour);
}

Rgb Canvas::at(int x, int y) const {
  // Unlike set, this does not check its coordinates; they must lie inside the canvas.
  return colours_[indices_[y * width_ + x]];
}

void Canvas::fill_rect(int left, int top, int width, int height, Rgb colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x)
      set(x, y, colour);
  }
}

std::vector<Rgb> Canvas::used_colours() const {
  std::vector<bool> used(colours_.size());
  for (std::uint8_t index : indices_)
    used[index] = true;
  std::vector<Rgb> result;
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    if (used[i]) result.push_back(colours_[i]);
  }
  return result;
}

std::array<Rgb, 256> Canvas::colour_table() const {
  std::array<Rgb, 256> table{};
  std::vector<Rgb> entries = used_colours();
  for (const Rgb& colour : kept_) {
    // A kept colour that is already listed, drawn or kept twice, takes no second entry.
    if (std::find(entries.begin(), entries.end(), colour) == entries.end())
      entries.push_back(colour);
  }
  std::copy(entries.begin(), entries.end(), table.begin());
  return table;
}

std::uint8_t Canvas::index_of(Rgb colour) {
  auto found = std::find(colours_.begin(), colours_.end(), colour);
  if (found != colours_.end()) return static_cast<std::uint8_t>(found - colours_.begin());
  // Overdrawn colours still hold their slots here, so they count towards the limit; a colour
  // already listed is found above and never fails.
  if (colours_.size() == 256) throw std::runtime_error("a picture uses more than 256 colours");
  colours_.push_back(colour);
  return static_cast<std::uint8_t>(colours_.size() - 1);
}
