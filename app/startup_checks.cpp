// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_checks.h"

#include "core/texts.h"

namespace quillox {

std::optional<std::string> ResolutionError(int dotsPerInch) {
  if (dotsPerInch >= 96 && dotsPerInch <= 100) return std::nullopt;
  return std::string(text::kResolutionBefore) + std::to_string(dotsPerInch) +
         std::string(text::kResolutionAfter);
}

}  // namespace quillox
