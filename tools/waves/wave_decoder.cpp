// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_decoder.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Reads a wave file from front to back and rebuilds its samples. decode_wave asks ByteReader for
// tags and little-endian numbers; each read checks that enough bytes are left and then moves the
// position on, so the order of the calls is the layout of the file. The header fields are held
// against each other and the file size before any sample is read, and a failed check throws.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  std::uint32_t u16() {
    need(2);
    const std::uint32_t value = bytes_[at_] | bytes_[at_ + 1] << 8;
    at_ += 2;
    return value;
  }

  std::uint32_t u32() {
    // The low half is read in a statement of its own, since C++ does not fix which side of | runs
    // first and the halves could swap.
    const std::uint32_t low = u16();
    return low | u16() << 16;
  }

  void expect_tag(const char* tag) {
    need(4);
    if (std::memcmp(&bytes_[at_], tag, 4) != 0) {
      throw std::runtime_error(std::string("expected chunk '") + tag + "'");
    }
    at_ += 4;
  }

  std::uint8_t u8() {
    need(1);
    return bytes_[at_++];
  }

  std::size_t left() const { return bytes_.size() - at_; }

 private:
  void need(std::size_t count) const {
    if (left() < count) throw std::runtime_error("file ends early");
  }

  // Only a reference, so the bytes must outlive the reader.
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

void require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

Sound decode_wave(const std::vector<std::uint8_t>& file) {
  ByteReader in(file);
  in.expect_tag("RIFF");
  // The size field does not count the tag before it or itself, hence the 8.
  require(in.u32() == file.size() - 8, "RIFF size does not match the file");
  in.expect_tag("WAVE");

  in.expect_tag("fmt ");
  require(in.u32() == 16, "fmt chunk is not 16 bytes");
  require(in.u16() == 1, "not plain PCM");
  Sound sound;
  sound.format.channels = static_cast<int>(in.u16());
  sound.format.sample_rate = static_cast<int>(in.u32());
  const std::uint32_t byte_rate = in.u32();
  const std::uint32_t block_align = in.u16();
  sound.format.bits = static_cast<int>(in.u16());
  require(sound.format.bits == 8 || sound.format.bits == 16, "neither 8 nor 16 bits");
  require(block_align == static_cast<std::uint32_t>(sound.format.channels * sound.format.bits / 8),
          "block align disagrees with the format");
  require(byte_rate == block_align * static_cast<std::uint32_t>(sound.format.sample_rate),
          "byte rate disagrees with the format");

  in.expect_tag("data");
  const std::uint32_t data_size = in.u32();
  require(data_size % block_align == 0, "data is not whole frames");
  // Odd-sized data is followed by one pad byte: 5 bytes of data must leave 6 here.
  require(in.left() == data_size + data_size % 2, "bytes other than data and its pad");
  const std::size_t count = data_size / (static_cast<std::uint32_t>(sound.format.bits) / 8);
  sound.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (sound.format.bits == 8) {
      // Byte 0 becomes -1, 128 becomes 0 and 255 becomes 127/128.
      sound.samples.push_back((static_cast<int>(in.u8()) - 128) / 128.0);
    } else {
      // The cast brings the sign back: 0xFFFF is -1, giving -1/32768.
      sound.samples.push_back(static_cast<std::int16_t>(in.u16()) / 32768.0);
    }
  }
  if (data_size % 2 != 0) require(in.u8() == 0, "pad byte is not zero");
  return sound;
}
