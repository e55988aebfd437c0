// SPDX-License-Identifier: GPL-3.0-or-later
#include "deflate.h"

#include <array>

namespace {

// Compresses a buffer into one zlib stream in a single pass. At each position zlib_compress walks
// earlier places with the same three-byte hash, then emits the longest match found through
// put_match, or the plain byte through put_symbol. Both write to one BitWriter, which appends
// finished bytes to the output vector. The header goes in before any bits and the checksum after
// the final flush, so both stay byte-aligned.
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
constexpr int kChainLimit = 64;  // candidates tried per position: enough for flat icon areas
constexpr int kHashBits = 15;

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate packs bits from the least significant end of each byte.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
      bit((value >> i) & 1U);
  }
  // Huffman codes go most significant bit first.
  void code(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i)
      bit((value >> i) & 1U);
  }
  // Pads a partial byte with zero bits and adds nothing on a byte boundary, so the closing call
  // never leaves a stray byte.
  void flush() {
    if (used_ > 0) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void bit(std::uint32_t b) {
    current_ = static_cast<std::uint8_t>(current_ | (b << used_));
    if (++used_ == 8) flush();
  }

  std::vector<std::uint8_t>& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void put_symbol(BitWriter& writer, int symbol) {
  if (symbol < 144) {
    writer.code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    writer.code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    writer.code(symbol - 256, 7);
  } else {
    writer.code(0xC0 + symbol - 280, 8);
  }
}

// Finds the last base not above the value and sends the remainder as extra bits: length 20 gives
// base 19, symbol 269 and 1 in two bits; distance 100 gives base 97, code 13 and 3 in five bits. A
// length below 3 or a distance below 1 would run off the tables.
void put_match(BitWriter& writer, int length, int distance) {
  int l = static_cast<int>(kLengthBase.size()) - 1;
  while (kLengthBase[l] > length)
    --l;
  put_symbol(writer, 257 + l);
  writer.bits(length - kLengthBase[l], kLengthExtra[l]);
  int d = static_cast<int>(kDistanceBase.size()) - 1;
  while (kDistanceBase[d] > distance)
    --d;
  writer.code(d, 5);
  writer.bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

// Reads three bytes, so at + 2 must lie inside the data. Different triples can share a hash, so
// the caller still compares bytes.
std::uint32_t hash3(std::span<const std::uint8_t> data, std::size_t at) {
  const std::uint32_t v = data[at] | (data[at + 1] << 8) | (data[at + 2] << 16);
  return (v * 2654435761U) >> (32 - kHashBits);
}

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter writer(out);
  writer.bits(1, 1);  // the last block
  writer.bits(1, 2);  // with the fixed codes

  const std::size_t size = data.size();
  std::vector<int> head(std::size_t{1} << kHashBits, -1);
  std::vector<int> previous(size, -1);
  // Puts a position at the front of its hash chain, so chains run from newest to oldest. The last
  // two positions have no full triple and are left out.
  auto remember = [&](std::size_t at) {
    if (at + kMinMatch > size) return;
    const std::uint32_t h = hash3(data, at);
    previous[at] = head[h];
    head[h] = static_cast<int>(at);
  };

  std::size_t at = 0;
  while (at < size) {
    int best_length = 0;
    int best_distance = 0;
    if (at + kMinMatch <= size) {
      const int longest = static_cast<int>(std::min<std::size_t>(kMaxMatch, size - at));
      int candidate = head[hash3(data, at)];
      for (int tries = 0; candidate >= 0 && tries < kChainLimit; ++tries) {
        const int distance = static_cast<int>(at) - candidate;
        // Older candidates are only farther away, so the walk can end here.
        if (distance > kWindow) break;
        int length = 0;
        // A match may run on into the bytes it describes: ten equal bytes become one literal and a
        // match of length 9 at distance 1.
        while (length < longest && data[candidate + length] == data[at + length])
          ++length;
        // On a tie the earlier find stays, which is the nearer one.
        if (length > best_length) {
          best_length = length;
          best_distance = distance;
          if (length == longest) break;
        }
        candidate = previous[candidate];
      }
    }
    if (best_length >= kMinMatch) {
      put_match(writer, best_length, best_distance);
      // Covered positions are entered too, so later matches can start inside this one.
      for (int i = 0; i < best_length; ++i)
        remember(at + i);
      at += best_length;
    } else {
      put_symbol(writer, data[at]);
      remember(at);
      ++at;
    }
  }
  put_symbol(writer, 256);  // end of block
  writer.flush();

  // The checksum covers the uncompressed input and goes out high byte first.
  const std::uint32_t check = adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(check >> shift));
  return out;
}
