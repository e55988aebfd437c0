// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a compiled catalogue: reading must never crash or read outside them, and a
// catalogue read finds each of its texts again as it lists it.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "media/message_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto catalogue = quillox::MessageCatalogue::Parse(std::span(data, size));
  if (!catalogue) return 0;
  for (const auto& [message, translation] : catalogue->Entries()) {
    const auto found = catalogue->Find(message);
    // An empty translation is none: the text stays Czech.
    if (translation.empty() ? found.has_value() : found != translation) std::abort();
  }
  return 0;
}
