// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player asks of `quillox` on its command line. Our own options are the long ones and
// -h; any other word keeps the meaning the game has always given its first argument, so
// `quillox -nofullscreen` still opens the window and `quillox -NOFULLSCREEN` the whole screen.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillox {

struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kUsageError };
  Action action = Action::kPlay;
  std::string error;  // why the command line was refused, for kUsageError

  // The first word that is not one of our options (empty when there is none): the game's start-up
  // keeps the window only when it is exactly "-nofullscreen".
  std::string firstWord;
  // --window (true) or --fullscreen (false), the last one given; it wins over the first word.
  std::optional<bool> window;
  // --scale N: how many times the window enlarges the picture, 1..16.
  std::optional<int> scale;

  // What the game's start-up is handed as its first argument.
  std::string GameArgument() const;
};

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 16;

// `arguments` leaves out the program's name.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

std::string UsageText();
std::string VersionText();

}  // namespace quillox
