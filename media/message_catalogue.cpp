// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/message_catalogue.h"

namespace quillox {
namespace {

constexpr uint32_t kMagic = 0x950412DE;
// gettext joins a context to its text with this byte.
constexpr char kContextEnd = '\x04';

class MoReader {
 public:
  explicit MoReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  bool ReadHeader() {
    const auto magic = Word(0);
    if (!magic) return false;
    if (*magic != kMagic) {
      swapped_ = true;
      if (Word(0) != kMagic) return false;
    }
    const auto revision = Word(4);
    const auto count = Word(8);
    const auto originals = Word(12);
    const auto translations = Word(16);
    if (!revision || !count || !originals || !translations) return false;
    count_ = *count;
    originals_ = *originals;
    translations_ = *translations;
    // Only the major revisions 0 and 1 exist; a table must lie inside the file.
    return (*revision >> 16) <= 1 && Table(originals_) && Table(translations_);
  }

  uint32_t Count() const { return count_; }
  std::optional<std::string_view> Original(uint32_t n) const { return Text(originals_, n); }
  std::optional<std::string_view> Translation(uint32_t n) const { return Text(translations_, n); }

 private:
  std::optional<uint32_t> Word(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::size_t byte = swapped_ ? at + i : at + 3 - i;
      value = value << 8 | bytes_[byte];
    }
    return value;
  }
  bool Table(uint32_t at) const {
    return at <= bytes_.size() && (bytes_.size() - at) / 8 >= count_;
  }
  std::optional<std::string_view> Text(uint32_t table, uint32_t n) const {
    const auto length = Word(table + std::size_t{8} * n);
    const auto at = Word(table + std::size_t{8} * n + 4);
    if (!length || !at || *at > bytes_.size() || bytes_.size() - *at < *length) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *at, *length);
  }

  std::span<const unsigned char> bytes_;
  bool swapped_ = false;
  uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

// A text with plural forms holds them one after another, split by NULs: the game has none, and
// takes the first.
std::string_view FirstForm(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Parse(std::span<const unsigned char> bytes) {
  MoReader mo(bytes);
  if (!mo.ReadHeader()) return std::nullopt;
  MessageCatalogue catalogue;
  for (uint32_t n = 0; n < mo.Count(); ++n) {
    const auto original = mo.Original(n);
    const auto translation = mo.Translation(n);
    if (!original || !translation) return std::nullopt;
    const std::string_view key = FirstForm(*original);
    // The header has no text; an empty context ("\x04" first) is none of the game's texts, and
    // a Message could not ask for it apart from the same text without one.
    if (key.empty() || key.front() == kContextEnd) continue;
    catalogue.entries_[std::string(key)] = std::string(FirstForm(*translation));
  }
  return catalogue;
}

std::optional<std::string_view> MessageCatalogue::Find(const Message& message) const {
  const auto found =
      message.context.empty()
          ? entries_.find(message.czech)
          : entries_.find(std::string(message.context) + kContextEnd + std::string(message.czech));
  if (found == entries_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::vector<std::pair<Message, std::string_view>> MessageCatalogue::Entries() const {
  std::vector<std::pair<Message, std::string_view>> all;
  for (const auto& [key, translation] : entries_) {
    const std::string_view whole = key;
    const std::size_t end = whole.find(kContextEnd);
    const Message message = end == std::string_view::npos
                                ? Message{{}, whole}
                                : Message{whole.substr(0, end), whole.substr(end + 1)};
    all.emplace_back(message, translation);
  }
  return all;
}

}  // namespace quillox
