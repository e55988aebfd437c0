// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_checks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/texts.h"
#include "media/ascii_case.h"

namespace quillox {
namespace {

constexpr std::array<std::string_view, 9> kCourierFamilies = {
    "courier",         "nimbus mono ps", "nimbus mono l", "liberation mono", "cousine",
    "tex gyre cursor", "freemono",       "courier new",   "courier prime"};

}  // namespace

bool HasCourierFamily(const std::vector<std::string>& families) {
  return std::any_of(families.begin(), families.end(), [](const std::string& family) {
    const std::string name = LowerAscii(family);
    return std::find(kCourierFamilies.begin(), kCourierFamilies.end(), name) !=
           kCourierFamilies.end();
  });
}

std::optional<std::string> ResolutionError(int dotsPerInch) {
  if (dotsPerInch >= 96 && dotsPerInch <= 100) return std::nullopt;
  return std::string(text::kResolutionBefore) + std::to_string(dotsPerInch) +
         std::string(text::kResolutionAfter);
}

}  // namespace quillox
