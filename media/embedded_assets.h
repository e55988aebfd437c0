// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data files compiled into the program (levels, pictures, waves), by their path under the
// source tree, such as "assets/images/micek.bmp".
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillox {

struct EmbeddedAsset {
  std::string_view path;
  std::span<const unsigned char> bytes;
};

const std::vector<EmbeddedAsset>& EmbeddedAssets();

// The bytes of the asset at `path`; empty when the program carries no such file.
std::span<const unsigned char> FindEmbeddedAsset(std::string_view path);

}  // namespace quillox
