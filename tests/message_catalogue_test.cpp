// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of compiled catalogues: what msgfmt writes, in either byte order, and nothing from
// a file that is not one.
#include "media/message_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillox {
namespace {

// A .mo file of `entries` (original, translation), as msgfmt lays one out: the header, the two
// tables, then the texts, each ended by a NUL.
std::vector<unsigned char> MoFile(const std::vector<std::pair<std::string, std::string>>& entries,
                                  bool bigEndian = false) {
  std::vector<unsigned char> bytes;
  const auto word = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
  };
  const auto count = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28;
  const uint32_t translations = originals + 8 * count;
  uint32_t text = translations + 8 * count;
  word(0x950412DE);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);  // no hash table
  word(text);
  std::string texts;
  for (bool translated : {false, true}) {
    for (const auto& [original, translation] : entries) {
      const std::string& one = translated ? translation : original;
      word(static_cast<uint32_t>(one.size()));
      word(text + static_cast<uint32_t>(texts.size()));
      texts += one + '\0';
    }
  }
  bytes.insert(bytes.end(), texts.begin(), texts.end());
  return bytes;
}

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"DEMO", "DEMO"},
    {"main menu\x04NOVÁ HRA", "NEW GAME"},
    {"KONEC HRY", "GAME OVER"},
    {std::string("MÍČEK\0MÍČKY", 11), std::string("BALL\0BALLS", 10)},
    {"PAUZA", ""},
    {"\x04KONEC HRY", "EMPTY CONTEXT"},
};

TEST(MessageCatalogue, FindsEachTextByItsContextInEitherByteOrder) {
  for (bool bigEndian : {false, true}) {
    const auto catalogue = MessageCatalogue::Parse(MoFile(kEntries, bigEndian));
    ASSERT_TRUE(catalogue) << bigEndian;
    struct Case {
      Message message;
      std::optional<std::string_view> found;
    };
    for (const Case& c : {
             Case{{"main menu", "NOVÁ HRA"}, "NEW GAME"},
             Case{{{}, "NOVÁ HRA"}, std::nullopt},  // the context belongs to the text
             Case{{"over play", "NOVÁ HRA"}, std::nullopt}, Case{{{}, "KONEC HRY"}, "GAME OVER"},
             Case{{{}, "MÍČEK"}, "BALL"},        // the first of the plural forms
             Case{{{}, "PAUZA"}, std::nullopt},  // not translated yet
             Case{{{}, ""}, std::nullopt},       // the header is no text
         }) {
      EXPECT_EQ(catalogue->Find(c.message), c.found) << c.message.czech << " " << bigEndian;
    }
    // Neither the header nor the text of an empty context is one of the game's.
    EXPECT_EQ(catalogue->Entries().size(), kEntries.size() - 2);
  }
}

TEST(MessageCatalogue, ReadsNothingFromWhatIsNotOne) {
  const std::vector<unsigned char> good = MoFile(kEntries);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases = {{"nothing", {}},
                             {"cut in the header", {good.begin(), good.begin() + 10}}};
  auto changed = [&](const char* what, std::size_t at, uint32_t value) {
    std::vector<unsigned char> bytes = good;
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    cases.push_back({what, bytes});
  };
  changed("another magic number", 0, 0x12345678);
  changed("a revision to come", 4, 0x00020000);
  changed("more texts than bytes", 8, 0x40000000);
  changed("the originals' table past the end", 12, 0xFFFFFFF0);
  changed("the translations' table past the end", 16, static_cast<uint32_t>(good.size()) - 4);
  changed("a text past the end", 28 + 8 + 4, static_cast<uint32_t>(good.size()));
  changed("a text longer than the file", 28 + 8, 0xFFFFFFFF);
  cases.push_back({"cut in the texts", {good.begin(), good.end() - 20}});
  for (const Case& c : cases)
    EXPECT_FALSE(MessageCatalogue::Parse(c.bytes)) << c.what;
}

}  // namespace
}  // namespace quillox
