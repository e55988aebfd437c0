// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/bitmap.h"

#include <cstring>

namespace quillox {
namespace {

// Assembles four bytes, lowest first; the caller must have checked that at + 3 lies inside the
// span. The top byte is widened to unsigned before its shift, so that 0x80 or more does not land
// in the sign bit of an int.
uint32_t ReadU32(std::span<const unsigned char> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t ReadU16(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Appends the lowest byte first, so that ReadU32 gets the same value back: 1078 (0x436) goes out
// as 36 04 00 00.
void PutU32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kLargestSide = 4096;  // far beyond any picture of the game; keeps a bad file small

}  // namespace

// `out` is written only after every check has passed, so a refused file leaves the caller's
// picture as it was.
bool ReadBmp(std::span<const unsigned char> file, Bitmap& out, std::string& error) {
  // The size is tested first: the header fields below are read at fixed places, the last ending at
  // byte 50, and need these 54 bytes to be there.
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
    error = "not a BMP file";
    return false;
  }
  const uint32_t pixelOffset = ReadU32(file, 10);
  const uint32_t headerSize = ReadU32(file, 14);
  const int32_t width = static_cast<int32_t>(ReadU32(file, 18));
  const int32_t height = static_cast<int32_t>(ReadU32(file, 22));
  const uint16_t bitCount = ReadU16(file, 28);
  const uint32_t compression = ReadU32(file, 30);
  uint32_t colorsUsed = ReadU32(file, 46);
  if (headerSize != kInfoHeaderSize || bitCount != 8 || compression != 0) {
    error = "not an uncompressed 8-bit BMP";
    return false;
  }
  // Also refuses a negative height, which BMP uses for rows stored top-down; the copy below
  // assumes bottom-up rows.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    error = "unsupported picture size";
    return false;
  }
  // Zero stands for a full table. The cap at 256 keeps the loop below inside out.colors.
  if (colorsUsed == 0 || colorsUsed > 256) colorsUsed = 256;
  const std::size_t tableAt = kFileHeaderSize + kInfoHeaderSize;
  // Stored rows are padded to a multiple of four bytes: width 5 gives (5 + 3) & ~3 = 8.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  // The offset is compared with the file size before it is subtracted, as the unsigned difference
  // would otherwise wrap to a huge number and let a short file through.
  if (file.size() < tableAt + 4 * colorsUsed || pixelOffset < tableAt ||
      file.size() < pixelOffset || file.size() - pixelOffset < stride * height) {
    error = "BMP file is cut short";
    return false;
  }
  out.width = width;
  out.height = height;
  out.colors = {};
  for (uint32_t i = 0; i < colorsUsed; ++i) {
    const std::size_t at = tableAt + 4 * i;
    out.colors[i] = {file[at], file[at + 1], file[at + 2], file[at + 3]};
  }
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int32_t row = 0; row < height; ++row) {  // stored bottom-up
    // With height 3, row 0 comes from stored row 2. Only `width` bytes are copied, which leaves
    // the padding behind.
    const unsigned char* src = file.data() + pixelOffset + stride * (height - 1 - row);
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * width, src, width);
  }
  return true;
}

// The puts below have no offsets, so their order alone lays out the header. bitmap.pixels must
// hold width × height bytes; this is not checked here.
std::vector<unsigned char> WriteBmp(const Bitmap& bitmap) {
  const std::size_t stride = (static_cast<std::size_t>(bitmap.width) + 3) & ~std::size_t{3};
  const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * 256;
  const uint32_t imageSize = static_cast<uint32_t>(stride * bitmap.height);
  std::vector<unsigned char> b;
  b.reserve(pixelOffset + imageSize);
  b.push_back('B');
  b.push_back('M');
  PutU32(b, pixelOffset + imageSize);
  PutU32(b, 0);
  PutU32(b, pixelOffset);
  PutU32(b, kInfoHeaderSize);
  PutU32(b, static_cast<uint32_t>(bitmap.width));
  PutU32(b, static_cast<uint32_t>(bitmap.height));
  PutU16(b, 1);
  PutU16(b, 8);
  PutU32(b, 0);
  PutU32(b, imageSize);
  for (int i = 0; i < 4; ++i)
    PutU32(b, 0);  // resolution, colours used, colours important
  for (const PaletteEntry& e : bitmap.colors) {
    b.insert(b.end(), {e.blue, e.green, e.red, e.reserved});
  }
  for (int row = bitmap.height - 1; row >= 0; --row) {
    const auto first = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
    b.insert(b.end(), first, first + bitmap.width);
    // Pads the row with zeros up to the stride: three bytes for width 5, none for width 8.
    b.resize(b.size() + (stride - bitmap.width), 0);
  }
  return b;
}

}  // namespace quillox
