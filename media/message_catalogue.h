// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A translation catalogue in gettext's compiled form (a .mo file): each Czech text of the game,
// with its context where one Czech text has two roles, and what a language says instead. The
// program carries one for every language but Czech (po/, compiled at build time).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillox {

// A text of the game as it is written in the sources: its Czech, the game's own words, and the
// context that tells its role apart from the same Czech elsewhere (empty for most).
struct Message {
  std::string_view context;
  std::string_view czech;
};

// Marks a text for xgettext (scripts/update-pot tells it this name) and makes it a Message.
constexpr Message Translatable(std::string_view czech) {
  return {{}, czech};
}
constexpr Message Translatable(std::string_view context, std::string_view czech) {
  return {context, czech};
}

class MessageCatalogue {
 public:
  // Reads a .mo file of either byte order. Anything that is not one, or whose tables point
  // outside it, gives nothing: the bytes may come from anywhere a translator's tool left them.
  static std::optional<MessageCatalogue> Parse(std::span<const unsigned char> bytes);

  // What the catalogue says for `message`, or nothing when it has no translation of it.
  std::optional<std::string_view> Find(const Message& message) const;

  // Every text the catalogue translates, with its translation (the header entry left out).
  std::vector<std::pair<Message, std::string_view>> Entries() const;

 private:
  // By the Czech text, after its context and gettext's separator byte when it has one. Most
  // texts have none and are found without building a key: the texts on screen are looked up in
  // every frame that draws them.
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace quillox
