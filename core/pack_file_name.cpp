// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pack_file_name.h"

#include <array>

#include "media/utf8.h"

namespace quillox {
namespace {

// Turns a pack's name into a short ASCII file name. PackFileName decodes the name letter by
// letter, spells each in plain characters with PlainOf where it has to, joins the words with
// dashes and limits the length; NumberedPackFileName then varies that result for further tries,
// within the same limit.
constexpr std::string_view kExtension = ".txt";

struct Plain {
  char32_t letter;
  std::string_view ascii;
};
// The accented letters of the languages the game speaks, each as its plain letters.
constexpr std::array<Plain, 30> kPlainLetters = {{
    {U'á', "a"}, {U'č', "c"}, {U'ď', "d"}, {U'é', "e"}, {U'ě', "e"}, {U'í', "i"},
    {U'ň', "n"}, {U'ó', "o"}, {U'ř', "r"}, {U'š', "s"}, {U'ť', "t"}, {U'ú', "u"},
    {U'ů', "u"}, {U'ý', "y"}, {U'ž', "z"}, {U'Á', "a"}, {U'Č', "c"}, {U'Ď', "d"},
    {U'É', "e"}, {U'Ě', "e"}, {U'Í', "i"}, {U'Ň', "n"}, {U'Ó', "o"}, {U'Ř', "r"},
    {U'Š', "s"}, {U'Ť', "t"}, {U'Ú', "u"}, {U'Ů', "u"}, {U'Ý', "y"}, {U'Ž', "z"},
}};
// These become two characters each, so the stem can grow longer than the name: "Größe" gives
// "groesse".
constexpr std::array<Plain, 7> kGermanLetters = {{{U'ä', "ae"},
                                                  {U'ö', "oe"},
                                                  {U'ü', "ue"},
                                                  {U'Ä', "ae"},
                                                  {U'Ö', "oe"},
                                                  {U'Ü', "ue"},
                                                  {U'ß', "ss"}}};

// An empty result means the letter has no plain spelling; PackFileName treats it as a gap between
// words.
std::string_view PlainOf(char32_t letter) {
  for (const Plain& plain : kPlainLetters) {
    if (plain.letter == letter) return plain.ascii;
  }
  for (const Plain& plain : kGermanLetters) {
    if (plain.letter == letter) return plain.ascii;
  }
  return {};
}

}  // namespace

std::string PackFileName(std::string_view packName) {
  std::string stem;
  bool dash = false;  // a '-' is owed before the next letter
  for (const char32_t letter : DecodeUtf8(packName)) {
    std::string plain;
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'0' && letter <= U'9')) {
      plain = static_cast<char>(letter);
    } else if (letter >= U'A' && letter <= U'Z') {
      plain = static_cast<char>(letter - U'A' + U'a');
    } else {
      plain = PlainOf(letter);
    }
    if (plain.empty()) {
      // The dash is only noted here and written before the next usable letter, so runs collapse
      // and neither end gets one: " A -- B!" gives "a-b".
      dash = !stem.empty();
      continue;
    }
    if (dash) stem += '-';
    dash = false;
    stem += plain;
  }
  if (stem.size() > kMaxPackFileStem) {
    // The stem is pure ASCII by now, so cutting at a byte can't split a character. The cut may
    // fall just after a dash, which the loop removes.
    stem.resize(kMaxPackFileStem);
    while (!stem.empty() && stem.back() == '-')
      stem.pop_back();
  }
  if (stem.empty()) stem = "pack";
  return stem + std::string(kExtension);
}

// Pass the unnumbered name on each try: given "a-2.txt" and 3, this returns "a-2-3.txt".
std::string NumberedPackFileName(std::string_view fileName, int n) {
  std::string_view stem = fileName;
  if (stem.ends_with(kExtension)) stem.remove_suffix(kExtension.size());
  std::string suffix = "-";
  suffix += std::to_string(n);
  // The stem gives way to the number: "-2" leaves 38 characters of it, "-10" leaves 37.
  if (stem.size() + suffix.size() > kMaxPackFileStem)
    stem = stem.substr(0, kMaxPackFileStem - suffix.size());
  return std::string(stem) + suffix + std::string(kExtension);
}

}  // namespace quillox
