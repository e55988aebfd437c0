// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/image_catalogue.h"

#include <array>
#include <stdexcept>

#include "media/ascii_case.h"
#include "media/embedded_assets.h"
#include "media/palette.h"
#include "media/picture_list.h"

namespace quillox {

// `used` tells a taken slot from a free one, since a free slot's zero bytes could equally be a
// real black entry. Without it, an all-zero entry would seem present already and never get a slot.
ColorTable BuildPalette(const std::vector<ImageItem>& items) {
  ColorTable table{};
  std::array<bool, 256> used{};
  int count = 0;
  for (const FixedPaletteSlot& s : kFixedPaletteSlots) {
    table[s.slot] = {s.color.b, s.color.g, s.color.r, 0};
    used[s.slot] = true;
    ++count;
  }
  for (const ImageItem& item : items) {
    for (const PaletteEntry& entry : item.picture.colors) {
      bool present = false;
      for (int i = 0; i < 256 && !present; ++i)
        present = used[i] && table[i] == entry;
      if (present) continue;
      // When no slot is free the loop ends without storing anything, and the entry is dropped.
      for (int i = 0; i < 256; ++i) {
        if (!used[i]) {
          table[i] = entry;
          used[i] = true;
          ++count;
          break;
        }
      }
    }
    if (count >= 256) break;  // a full table takes nothing from the pictures after this one
  }
  return table;
}

ImageCatalogue::ImageCatalogue() {
  items_.reserve(kPictures.size());
  for (const PictureEntry& entry : kPictures) {
    ImageItem item;
    item.name = entry.name;
    item.transparent = entry.transparent;
    item.transparentColor = entry.keyColor;
    const std::string path = "assets/images/" + item.name + ".bmp";
    std::string error;
    // A missing asset arrives as an empty span, which ReadBmp refuses, so it throws here just like
    // a damaged one.
    if (!ReadBmp(FindEmbeddedAsset(path), item.picture, error)) {
      throw std::runtime_error("cannot read picture '" + item.name + "': " + error);
    }
    items_.push_back(std::move(item));
  }
  // Must come after the last push_back: the index keys are views into the items' own names, which
  // have to stay where they are from now on.
  IndexNames();
}

void ImageCatalogue::IndexNames() {
  byName_.clear();
  // Of two names that differ only in letter case, emplace keeps the first.
  for (std::size_t i = 0; i < items_.size(); ++i)
    byName_.emplace(items_[i].name, i);
}

std::size_t ImageCatalogue::CaseInsensitiveHash::operator()(std::string_view s) const {
  std::size_t h = 14695981039346656037ull;  // FNV-1a over the lower-cased letters
  // Lower-cases just as CaseInsensitiveEqual does; names that compare equal must hash alike, or
  // Find would miss them.
  for (char c : s)
    h = (h ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ull;
  return h;
}

bool ImageCatalogue::CaseInsensitiveEqual::operator()(std::string_view a,
                                                      std::string_view b) const {
  return EqualIgnoringAsciiCase(a, b);
}

const ImageItem& ImageCatalogue::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  if (found == byName_.end()) {
    throw std::runtime_error("no picture named '" + std::string(name) + "'");
  }
  return items_[found->second];
}

// Works from picture.pixels and not from the last displayPixels, so it can be run again for
// another palette without adding up errors.
void ImageCatalogue::ConvertForDisplay(const ColorTable& palette) {
  for (ImageItem& item : items_) {
    // The nearest-colour search runs once for each of the 256 table entries, and the pixels then
    // only look up its result.
    std::array<uint8_t, 256> map;
    for (int i = 0; i < 256; ++i)
      map[i] = NearestIndex(palette, item.picture.colors[i].ToRgb());
    item.displayPixels.resize(item.picture.pixels.size());
    for (std::size_t p = 0; p < item.picture.pixels.size(); ++p) {
      item.displayPixels[p] = map[item.picture.pixels[p]];
    }
    // Found by the same search as the pixels, so those of the key colour land on this index.
    // Another colour whose nearest entry is the same one is skipped as well.
    item.displayKey = NearestIndex(palette, item.transparentColor);
  }
}

}  // namespace quillox
