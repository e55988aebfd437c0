// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/image_catalogue.h"

#include <array>
#include <stdexcept>

#include "media/ascii_case.h"
#include "media/embedded_assets.h"
#include "media/palette.h"

namespace quillox {
namespace {

struct ItemSetting {
  const char* name;
  bool transparent;
  Rgb transparentColor;
};

// The list order decides which colours make it into the display palette.
constexpr std::array<ItemSetting, 17> kItems = {{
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

// The colours every display palette starts with, in slots 0–7 and 248–255.
struct StaticSlot {
  int slot;
  Rgb color;
};
constexpr std::array<StaticSlot, 16> kStaticColors = {{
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

}  // namespace

ColorTable BuildPalette(const std::vector<ImageItem>& items) {
  ColorTable table{};
  std::array<bool, 256> used{};
  int count = 0;
  for (const StaticSlot& s : kStaticColors) {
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
  items_.reserve(kItems.size());
  for (const ItemSetting& setting : kItems) {
    ImageItem item;
    item.name = setting.name;
    item.transparent = setting.transparent;
    item.transparentColor = setting.transparentColor;
    const std::string path = std::string("assets/images/") + setting.name + ".bmp";
    std::string error;
    if (!ReadBmp(FindEmbeddedAsset(path), item.picture, error)) {
      throw std::runtime_error("cannot read picture '" + item.name + "': " + error);
    }
    items_.push_back(std::move(item));
  }
  IndexNames();
}

void ImageCatalogue::IndexNames() {
  byName_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i)
    byName_.emplace(items_[i].name, i);
}

std::size_t ImageCatalogue::CaseInsensitiveHash::operator()(std::string_view s) const {
  std::size_t h = 14695981039346656037ull;  // FNV-1a over the lower-cased letters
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

void ImageCatalogue::ConvertForDisplay(const ColorTable& palette) {
  for (ImageItem& item : items_) {
    std::array<uint8_t, 256> map;
    for (int i = 0; i < 256; ++i)
      map[i] = NearestIndex(palette, item.picture.colors[i].ToRgb());
    item.displayPixels.resize(item.picture.pixels.size());
    for (std::size_t p = 0; p < item.picture.pixels.size(); ++p) {
      item.displayPixels[p] = map[item.picture.pixels[p]];
    }
    item.displayKey = NearestIndex(palette, item.transparentColor);
  }
}

}  // namespace quillox
