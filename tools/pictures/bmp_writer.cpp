// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// Turns a canvas into the bytes of a palette bitmap and saves them. The encoder takes the canvas's
// colour table once, writes headers and table, then looks up every pixel's colour in that same
// table to get its index. The fields are appended strictly in file order, low byte first, with
// sizes computed beforehand.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// 14 + 40 + 1024 = 1078 bytes before the first pixel; each table entry takes four.
constexpr int kPixelsOffset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Canvas& canvas) {
  // This table leaves out overdrawn colours, so its slots can differ from the canvas's own
  // indices; pixels are therefore matched by colour below.
  const std::array<Rgb, 256> table = canvas.colour_table();
  // Rounds the row up to a multiple of four: a width of 15 gives 18 / 4 * 4 = 16, while 320 stays
  // 320.
  const int stride = (canvas.width() + 3) / 4 * 4;
  const std::uint32_t image_size = static_cast<std::uint32_t>(stride * canvas.height());

  std::vector<std::uint8_t> out;
  out.reserve(kPixelsOffset + image_size);
  out.push_back('B');
  out.push_back('M');
  put32(out, kPixelsOffset + image_size);
  put32(out, 0);
  put32(out, kPixelsOffset);

  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(canvas.width()));
  put32(out, static_cast<std::uint32_t>(canvas.height()));
  put16(out, 1);  // planes
  put16(out, 8);  // bits per pixel
  put32(out, 0);  // no compression
  put32(out, image_size);
  put32(out, 0);  // horizontal resolution
  put32(out, 0);  // vertical resolution
  put32(out, 0);  // colours used: all 256
  put32(out, 0);  // colours important: all

  for (const Rgb& colour : table) {
    out.push_back(colour.blue);
    out.push_back(colour.green);
    out.push_back(colour.red);
    // The fourth byte of an entry is reserved and must be zero.
    out.push_back(0);
  }

  for (int y = canvas.height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // The first match is the used entry: a used black comes before the filler.
      const auto slot = std::find(table.begin(), table.end(), canvas.at(x, y));
      out.push_back(static_cast<std::uint8_t>(slot - table.begin()));
    }
    // Fills the row up to the stride that image_size was computed with; a width of 15 adds one
    // byte.
    out.resize(out.size() + static_cast<std::size_t>(stride - canvas.width()), 0);
  }
  return out;
}

void write_bmp(const Canvas& canvas, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = encode_bmp(canvas);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
