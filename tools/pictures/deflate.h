// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A zlib stream (RFC 1950) of one deflate block with the fixed codes (RFC 1951) and greedy
// back-references. Small, dependency-free and the same bytes on every machine, so the committed
// icons can be checked against a fresh run of the tool.
std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data);

std::uint32_t adler32(std::span<const std::uint8_t> data);
