// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player asks of `quillox` on its command line. Our own options are the long ones and
// -h; any other word keeps the meaning the game has always given its first argument, so
// `quillox -nofullscreen` still opens the window and `quillox -NOFULLSCREEN` the whole screen.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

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
  // --scale N: how many times the window enlarges the picture, 1..16, as far as the desktop
  // has room (ChooseWindowScale).
  std::optional<int> scale;
  // --aspect 4:3|square: how this run shows the picture, over the settings' choice, which it
  // leaves as it is.
  std::optional<PictureAspect> aspect;
  // --language CODE: the language of this run ("de", "en_GB", "cs"), over the settings' choice
  // and the desktop's; empty when not given.
  std::string language;
  // --levels FILE: a level pack to play, listed first and chosen; empty when not given.
  std::string levels;
  // --replay FILE: a replay to watch once the game has started; empty when not given.
  std::string replay;

  // What the game's start-up is handed as its first argument.
  std::string GameArgument() const;
};

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 16;

// `arguments` leaves out the program's name. "--" ends our options: every word after it is the
// game's, whatever it looks like.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

struct WindowScaleChoice {
  int scale = 1;
  std::string note;  // one line for the player when --scale was brought down, else empty
};

// The whole factor a new window shows the picture at, on a desktop whose usable area is
// `usableWidth` × `usableHeight`: `asked` (--scale) when its window fits there, else the largest
// factor whose window fits, as without --scale. A window hanging off the desktop cannot be
// played.
WindowScaleChoice ChooseWindowScale(std::optional<int> asked, int usableWidth, int usableHeight);

std::string UsageText();
std::string VersionText();

}  // namespace quillox
