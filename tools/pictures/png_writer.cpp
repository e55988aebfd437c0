// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_writer.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "deflate.h"

namespace {

// Encodes an RGBA image as PNG bytes in memory and writes them to a file. encode_png builds the
// header and the filtered rows, and put_chunk wraps each part with its length and a checksum from
// crc32. The table behind crc32 is built once, on the first call, and shared by later ones.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
  static const std::array<std::uint32_t, 256> crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t c = 0xFFFFFFFFU;
  for (const std::uint8_t byte : data)
    c = crc_table[(c ^ byte) & 0xFFU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

// PNG stores numbers with the high byte first: 320 becomes 0, 0, 1, 64.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, std::string_view type,
               std::span<const std::uint8_t> data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // Marked after the length, because the checksum covers the type and the data but not the length.
  // An empty chunk such as IEND still gets a checksum over its four letters.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, crc32({out.data() + start, out.size() - start}));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbaImage& image) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(image.width));
  put_u32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace
  put_chunk(out, "IHDR", header);

  // The "Sub" filter turns the icon's flat runs into zeros that compress to almost nothing.
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> filtered;
  filtered.reserve((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.at(0, y);
    // Each row starts with its filter type, 1 for Sub, which is why the reserve above counts
    // stride + 1.
    filtered.push_back(1);
    for (std::size_t i = 0; i < stride; ++i) {
      // Subtracts the same channel of the pixel to the left, read from the unfiltered image. The
      // first pixel has no neighbour and subtracts 0. The cast wraps modulo 256, so 10 - 250 is
      // stored as 16 and a decoder's addition restores 10.
      filtered.push_back(static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
  }
  put_chunk(out, "IDAT", zlib_compress(filtered));
  put_chunk(out, "IEND", {});
  return out;
}

void write_png(const RgbaImage& image, const std::filesystem::path& path) {
  // Encoded before the file is opened, so an exception while encoding leaves an existing file as
  // it was.
  const std::vector<std::uint8_t> bytes = encode_png(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
