// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/language_wishes.h"

#include <cstdlib>

namespace quillox {
namespace {

// Gathers the language wishes from the caller's string and the environment; an unset variable
// becomes an empty string, since a std::string cannot be built from null.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

LanguageWishes ReadLanguageWishes(std::string thisRun) {
  return {std::move(thisRun), Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
          Variable("LANG")};
}

}  // namespace quillox
