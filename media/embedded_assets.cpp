// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/embedded_assets.h"

namespace quillox {

std::span<const unsigned char> FindEmbeddedAsset(std::string_view path) {
  // Paths are compared exactly, letter case included, and the first match in the list wins.
  for (const EmbeddedAsset& asset : EmbeddedAssets()) {
    if (asset.path == path) return asset.bytes;
  }
  return {};
}

}  // namespace quillox
