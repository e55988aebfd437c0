// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a picture file: the reader either refuses them with a reason or gives a picture
// that writes back and reads again unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "media/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quillox::Bitmap picture;
  std::string error;
  if (!quillox::ReadBmp(std::span(data, size), picture, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    std::abort();
  }
  quillox::Bitmap again;
  if (!quillox::ReadBmp(quillox::WriteBmp(picture), again, error)) std::abort();
  if (again.pixels != picture.pixels || again.colors != picture.colors) std::abort();
  return 0;
}
