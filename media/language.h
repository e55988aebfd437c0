// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: Czech, its own, whose words are the texts themselves, or one of
// those whose catalogue the program carries (po/LINGUAS, compiled into it at build time).
#include <span>
#include <string>
#include <string_view>

#include "media/message_catalogue.h"

namespace quillox {

inline constexpr std::string_view kCzech = "cs";

class Language {
 public:
  // Czech.
  Language() = default;
  // The language of `code` ("cs", "en", "de"); Czech for a code the program speaks no language of.
  static Language Named(std::string_view code);
  // Every language the program speaks by its code: Czech first, then po/LINGUAS' order.
  static std::span<const std::string> Codes();

  std::string_view Code() const { return code_; }
  // `message` in this language. A text the catalogue lacks stays Czech, as gettext leaves an
  // untranslated one.
  std::string_view Tr(const Message& message) const {
    if (catalogue_ == nullptr) return message.czech;
    return catalogue_->Find(message).value_or(message.czech);
  }
  // The language's catalogue; none for Czech.
  const MessageCatalogue* Catalogue() const { return catalogue_; }

  friend bool operator==(const Language& a, const Language& b) { return a.code_ == b.code_; }

 private:
  std::string_view code_ = kCzech;
  const MessageCatalogue* catalogue_ = nullptr;
};

}  // namespace quillox
