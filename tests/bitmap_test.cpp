// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/bitmap.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

// Checks that a palette picture survives being written as BMP bytes and read back, and that
// damaged files are refused with a message. Both tests start from this 3 by 2 picture, whose
// pixels are held top row first and without the padding.
Bitmap Sample() {
  Bitmap b;
  b.width = 3;  // rows padded to 4 bytes
  b.height = 2;
  b.colors[1] = {10, 20, 30, 40};
  b.colors[255] = {1, 2, 3, 0};
  b.pixels = {1, 0, 255, 0, 1, 1};
  return b;
}

TEST(Bitmap, WritesAndReadsBackRowsBottomUpWithPaddingAndReservedBytes) {
  const std::vector<unsigned char> file = WriteBmp(Sample());
  // File header, info header, 256 colours of 4 bytes, then two rows of 3 pixels padded to 4: 1086
  // bytes.
  EXPECT_EQ(file.size(), 14u + 40 + 1024 + 2 * 4);
  // The bottom row comes first in the file.
  EXPECT_EQ(file[14 + 40 + 1024], 0);
  EXPECT_EQ(file[14 + 40 + 1024 + 1], 1);
  Bitmap back;
  std::string error;
  ASSERT_TRUE(ReadBmp(file, back, error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, Sample().pixels);
  EXPECT_EQ(back.colors, Sample().colors);
}

TEST(Bitmap, RefusesWhatItCannotShow) {
  std::vector<unsigned char> file = WriteBmp(Sample());
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"cut short", {file.begin(), file.end() - 1}});
  cases.push_back({"empty", {}});
  auto changed = [&](std::size_t at, unsigned char value) {
    auto copy = file;
    copy[at] = value;
    return copy;
  };
  cases.push_back({"not BMP", changed(0, 'X')});
  cases.push_back({"24 bits", changed(28, 24)});
  cases.push_back({"compressed", changed(30, 1)});
  cases.push_back({"zero width", changed(18, 0)});
  // Byte 25 is the top byte of the little-endian signed height, so 0xFF makes it negative.
  cases.push_back({"negative height", changed(25, 0xFF)});
  // The second byte of the pixel offset: 1078 (0x0436) becomes 0xFF36, far past the file's 1086
  // bytes.
  cases.push_back({"pixels beyond the end", changed(11, 0xFF)});
  for (const Case& c : cases) {
    Bitmap out;
    std::string error;
    EXPECT_FALSE(ReadBmp(c.bytes, out, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace quillox
