// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's named pictures (media/picture_list.h), in the order that decides the display
// palette.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "media/bitmap.h"
#include "platform/api/color.h"

namespace quillox {

struct ImageItem {
  std::string name;
  bool transparent = false;
  Rgb transparentColor;  // the key colour when transparent is set
  Bitmap picture;
  // The picture in display palette indexes, made when the display is initialised.
  std::vector<uint8_t> displayPixels;
  uint8_t displayKey = 0;  // the palette index that transparent pictures skip

  int Width() const { return picture.width; }
  int Height() const { return picture.height; }
};

// Merges the pictures' colour tables into one display palette: the fixed colours, then every
// entry of every picture in list order that no used slot holds already (all four bytes compared,
// the reserved one too), in the lowest free slot, until the table is full.
ColorTable BuildPalette(const std::vector<ImageItem>& items);

class ImageCatalogue {
 public:
  // Loads the pictures carried by the program. Throws std::runtime_error when one is missing or
  // unreadable.
  ImageCatalogue();

  // The item called `name`, whatever the letter case. Throws std::runtime_error with
  // "no picture named '<name>'" for a name the list does not hold.
  const ImageItem& Find(std::string_view name) const;

  const std::vector<ImageItem>& Items() const { return items_; }
  ColorTable BuildPalette() const { return quillox::BuildPalette(items_); }

  // Turns every picture into display indexes by nearest colour against `palette`.
  void ConvertForDisplay(const ColorTable& palette);

 private:
  struct CaseInsensitiveHash {
    std::size_t operator()(std::string_view s) const;
  };
  struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };
  void IndexNames();

  std::vector<ImageItem> items_;
  std::unordered_map<std::string_view, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual>
      byName_;
};

}  // namespace quillox
