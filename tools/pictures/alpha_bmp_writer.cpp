// SPDX-License-Identifier: GPL-3.0-or-later
#include "alpha_bmp_writer.h"

#include <fstream>
#include <stdexcept>

namespace {

// Serialises an RGBA picture to bitmap bytes and saves them. The encoder appends every header
// field in file order through put16 and put32, which emit the low byte first whatever the
// machine's own byte order, then the pixels. Nothing is patched afterwards, so the sizes are
// worked out before the first field, and moving or dropping one call shifts all that follows. The
// picture is fully encoded before the file is opened.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgbColourSpace = 0x73524742;  // "sRGB"

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

std::vector<std::uint8_t> encode_alpha_bmp(const RgbaImage& image) {
  const auto image_size = static_cast<std::uint32_t>(image.pixels.size());
  // 14 + 108 = 122: the pixels follow the headers directly, so the fields appended below must add
  // up to exactly this many bytes.
  const std::uint32_t offset = kFileHeaderSize + kV4HeaderSize;
  std::vector<std::uint8_t> out = {'B', 'M'};
  put32(out, offset + image_size);
  put32(out, 0);
  put32(out, offset);

  put32(out, kV4HeaderSize);
  put32(out, static_cast<std::uint32_t>(image.width));
  // A positive height means the rows are stored bottom-up, which is why the pixel loop starts at
  // the last row.
  put32(out, static_cast<std::uint32_t>(image.height));
  put16(out, 1);   // planes
  put16(out, 32);  // bits per pixel
  put32(out, kBitFields);
  put32(out, image_size);
  put32(out, 2835);  // 72 dpi, horizontally
  put32(out, 2835);  // and vertically
  put32(out, 0);     // no colour table
  put32(out, 0);
  put32(out, 0x00FF0000);  // red
  put32(out, 0x0000FF00);  // green
  put32(out, 0x000000FF);  // blue
  put32(out, 0xFF000000);  // alpha
  put32(out, kSrgbColourSpace);
  out.resize(out.size() + 36 + 12, 0);  // end points and gamma, unused for sRGB

  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.at(x, y);
      // Blue, green, red, alpha is how the masks above lie in a little-endian 32-bit value. Four
      // bytes a pixel also keep each row a multiple of four, so no padding is needed.
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  return out;
}

void write_alpha_bmp(const RgbaImage& image, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = encode_alpha_bmp(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
