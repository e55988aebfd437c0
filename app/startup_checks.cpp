// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_checks.h"

#include "core/texts.h"

namespace quillox {

std::optional<std::string> ResolutionError(int dotsPerInch, const Language& language) {
  if (dotsPerInch >= 96 && dotsPerInch <= 100) return std::nullopt;
  std::string text(language.Tr(text::kResolution));
  const std::size_t number = text.find("%d");
  // Only the first "%d" gives way to the number, so 120 puts "120" over those two characters; a
  // translation without one is returned unchanged.
  if (number != std::string::npos) text.replace(number, 2, std::to_string(dotsPerInch));
  return text;
}

}  // namespace quillox
