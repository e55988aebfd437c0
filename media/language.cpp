// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/language.h"

#include <vector>

#include "media/embedded_assets.h"

namespace quillox {
namespace {

// The program carries each catalogue as "po/CODE.mo".
constexpr std::string_view kFolder = "po/";
constexpr std::string_view kExtension = ".mo";

struct Carried {
  std::string code;
  MessageCatalogue catalogue;
};

// The catalogues are the build's own, checked by msgfmt: one that cannot be read is left out,
// and its language with it.
const std::vector<Carried>& CarriedCatalogues() {
  static const std::vector<Carried> carried = [] {
    std::vector<Carried> all;
    for (const EmbeddedAsset& asset : EmbeddedAssets()) {
      const std::string_view path = asset.path;
      if (!path.starts_with(kFolder) || !path.ends_with(kExtension)) continue;
      auto catalogue = MessageCatalogue::Parse(asset.bytes);
      if (!catalogue) continue;
      const std::string_view code =
          path.substr(kFolder.size(), path.size() - kFolder.size() - kExtension.size());
      all.push_back({std::string(code), std::move(*catalogue)});
    }
    return all;
  }();
  return carried;
}

}  // namespace

Language Language::Named(std::string_view code) {
  Language language;
  for (const Carried& carried : CarriedCatalogues()) {
    if (carried.code == code) {
      language.code_ = carried.code;
      language.catalogue_ = &carried.catalogue;
    }
  }
  return language;
}

std::span<const std::string> Language::Codes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all = {std::string(kCzech)};
    for (const Carried& carried : CarriedCatalogues())
      all.push_back(carried.code);
    return all;
  }();
  return codes;
}

}  // namespace quillox
