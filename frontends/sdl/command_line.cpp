// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/command_line.h"

#include <charconv>

#include "frontends/common/picture_placement.h"
#include "quillox_version.h"

namespace quillox {

namespace {

// Turns the words of the command line into a CommandLine and holds the texts for help and version.
// ParseCommandLine walks the words once from left to right, with TakesValue, ParseScale and
// ParseAspect reading the options that carry a value, and ends early at a request for help or
// version or at the first error, which Refuse records. Nothing is printed here: the caller acts on
// `action`. GameArgument then folds the window choice and the first plain word into the one word
// the game's start-up reads, and ChooseWindowScale fits the wanted scale to a desktop size.
constexpr std::string_view kWindowWord = "-nofullscreen";
constexpr std::string_view kFullScreenWord = "--fullscreen";

std::optional<int> ParseScale(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "4x" stops before its end, "+4" is not a number to
  // from_chars, and one too big for an int comes back with an error status.
  if (text.empty() || status != std::errc() || stop != end) return std::nullopt;
  if (value < kMinScale || value > kMaxScale) return std::nullopt;
  return value;
}

// The spelling must match exactly; "Square" or "4/3" gives nothing, which the caller turns into a
// usage error.
std::optional<PictureAspect> ParseAspect(std::string_view text) {
  if (text == "4:3") return PictureAspect::kFourThree;
  if (text == "square") return PictureAspect::kSquarePixels;
  return std::nullopt;
}

// "--name VALUE" or "--name=VALUE": whether `word` is the option `name`. Its value is the next
// word (which `at` then moves to) or what follows '='; nothing when the option is the last word.
bool TakesValue(std::string_view word, std::string_view name,
                std::span<const char* const> arguments, std::size_t& at,
                std::optional<std::string_view>& value) {
  // The caller passes the same variable to one option after another, so it is cleared before each
  // try.
  value.reset();
  if (word == name) {
    // The next word is taken whatever it looks like: "--scale --window" makes "--window" the
    // value, which ParseScale then rejects. Moving `at` keeps the caller's loop from reading the
    // value again as a word of its own.
    if (at + 1 < arguments.size()) value = arguments[++at];
    return true;
  }
  // The word must be longer than the name before the character after it may be read. Asking for
  // '=' there keeps "--scaled" from passing as "--scale". "--scale=" does match, with an empty
  // value rather than none.
  if (word.size() > name.size() && word.starts_with(name) && word[name.size()] == '=') {
    value = word.substr(name.size() + 1);
    return true;
  }
  return false;
}

// Works on its own copy of the line, so whatever was read before the error stays in the result
// beside the message.
CommandLine Refuse(CommandLine line, std::string error) {
  line.action = CommandLine::Action::kUsageError;
  line.error = std::move(error);
  return line;
}

}  // namespace

// `window` has three states, and only when neither option was given does the first word count.
// With "--fullscreen -nofullscreen" it holds false, so the game is handed "--fullscreen".
std::string CommandLine::GameArgument() const {
  // Any word but the window's takes the whole screen; an empty one leaves it to the settings.
  if (window) return *window ? std::string(kWindowWord) : std::string(kFullScreenWord);
  return firstWord;
}

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  // Kept apart from `firstWord` because an empty word counts as the first one too: after "" a
  // later "-nofullscreen" is ignored.
  bool firstWordSeen = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    // After "--" nothing is an option any more: "-- --window" makes "--window" the first word and
    // leaves `window` unset. A first word seen before the "--" is kept.
    if (optionsEnded) {
      if (!firstWordSeen) {
        line.firstWord = word;
        firstWordSeen = true;
      }
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "-h" || word == "--help") {
      // Returns at once, so the order matters: "--help --scale 99" shows the help, while "--scale
      // 99 --help" is refused before the help is reached.
      line.action = CommandLine::Action::kHelp;
      return line;
    }
    if (word == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    }
    if (word == "--window" || word == "--fullscreen") {
      line.window = word == "--window";
      continue;
    }
    std::optional<std::string_view> value;
    if (TakesValue(word, "--scale", arguments, i, value)) {
      if (!value) return Refuse(line, "--scale needs a number");
      line.scale = ParseScale(*value);
      if (!line.scale) {
        // The range is spelled out in this message and again in UsageText; both must follow
        // kMinScale and kMaxScale when those change.
        return Refuse(
            line, "--scale takes a whole number from 1 to 16, not '" + std::string(*value) + "'");
      }
      continue;
    }
    if (TakesValue(word, "--aspect", arguments, i, value)) {
      if (!value) return Refuse(line, "--aspect needs 4:3 or square");
      line.aspect = ParseAspect(*value);
      if (!line.aspect) {
        return Refuse(line, "--aspect takes 4:3 or square, not '" + std::string(*value) + "'");
      }
      continue;
    }
    if (TakesValue(word, "--language", arguments, i, value)) {
      // An empty value is refused because an empty string in CommandLine means the option was not
      // given. The same holds for --levels and --replay.
      if (!value || value->empty()) return Refuse(line, "--language needs a language's code");
      line.language = *value;
      continue;
    }
    if (TakesValue(word, "--levels", arguments, i, value)) {
      if (!value || value->empty()) return Refuse(line, "--levels needs a level pack's file");
      line.levels = *value;
      continue;
    }
    if (TakesValue(word, "--replay", arguments, i, value)) {
      if (!value || value->empty()) return Refuse(line, "--replay needs a replay's file");
      line.replay = *value;
      continue;
    }
    // Has to come after all the options known above. A word with a single dash, such as "-x",
    // passes on to be the first word.
    if (word.starts_with("--")) return Refuse(line, "unknown option '" + std::string(word) + "'");
    // Not ours: the game reads its first argument as it always has, and ignores the rest.
    if (!firstWordSeen) {
      line.firstWord = word;
      firstWordSeen = true;
    }
  }
  return line;
}

// Only the upper limit is checked: `asked` is expected to come from ParseScale, which keeps it at
// 1 or more. Where 4 fits, asking for 3 gives 3 without a note, and asking for 6 gives 4 with one.
WindowScaleChoice ChooseWindowScale(std::optional<int> asked, int usableWidth, int usableHeight) {
  const int fits = WindowScale(usableWidth, usableHeight);
  if (!asked) return {fits, {}};
  if (*asked <= fits) return {*asked, {}};
  return {fits, "--scale " + std::to_string(*asked) + " does not fit the desktop's " +
                    std::to_string(usableWidth) + " x " + std::to_string(usableHeight) +
                    " pixels; the window shows the picture " + std::to_string(fits) +
                    " times enlarged"};
}

// Written out by hand, so an option added to ParseCommandLine must be added here as well.
std::string UsageText() {
  return "Usage: quillox [OPTION]... [-nofullscreen]\n"
         "A retro brick breaker: fifty levels of bricks, a paddle and a ball.\n"
         "\n"
         "  -h, --help       show this help and exit\n"
         "      --version    show the version and exit\n"
         "      --window     play in a window\n"
         "      --fullscreen play on the whole screen\n"
         "      --scale N    enlarge the window's picture N times (1 to 16), as far as\n"
         "                   the desktop has room\n"
         "      --aspect 4:3|square\n"
         "                   show the picture 4:3 with tall pixels, as the monitors of\n"
         "                   its time did, or with square pixels, for this run only\n"
         "      --language CODE\n"
         "                   speak this language for this run: cs, en, de, or a\n"
         "                   locale such as de_AT.UTF-8, whatever the settings say\n"
         "      --levels FILE\n"
         "                   play the level pack FILE: NOVÁ HRA starts it at once\n"
         "      --replay FILE\n"
         "                   watch a game again from its replay FILE, then the table\n"
         "  --               end the options: no word after it is one\n"
         "\n"
         "The first word that is not an option decides as it always has: exactly\n"
         "-nofullscreen plays in a window, anything else on the whole screen.\n"
         "--window and --fullscreen win over it. Without any of them the game starts\n"
         "as the settings' OBRAZ line chose (the whole screen unless changed there).\n"
         "\n"
         "The language: --language, else the one chosen in the settings, else the\n"
         "desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); none (C, POSIX) is Czech.\n"
         "\n"
         "Level packs: the shipped ones in share/games/quillox/levels under the\n"
         "install's prefix, your own in $XDG_DATA_HOME/Quillox/levels\n"
         "(~/.local/share/Quillox/levels), each a *.txt file; with more than the\n"
         "built-in levels, NOVÁ HRA asks which to play.\n"
         "\n"
         "Replays: every game you play is kept in $XDG_DATA_HOME/Quillox/replays\n"
         "(~/.local/share/Quillox/replays): the games in the high-score tables and\n"
         "the last ten others. NEJLEPŠÍ HRÁČI plays a row's game again (Up, Down,\n"
         "Enter; Space held runs it four times as fast, Esc goes back).\n"
         "\n"
         "Settings and high scores: $XDG_CONFIG_HOME/Voxmarra/Quillox.ini\n"
         "(~/.config/Voxmarra/Quillox.ini). See quillox(6) for the keys.\n";
}

std::string VersionText() {
  return "quillox " + std::string(kVersion) +
         "\n"
         "Copyright (C) 2026 Quillox developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace quillox
