// SPDX-License-Identifier: GPL-3.0-or-later
// quillox [OPTION]... [-nofullscreen]: the game on the whole screen, or in a window.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/game.h"
#include "core/replay.h"
#include "frontends/common/built_in_font_list.h"
#include "frontends/common/file_level_shelf.h"
#include "frontends/common/file_replay_shelf.h"
#include "frontends/common/file_settings_storage.h"
#include "frontends/common/language_wishes.h"
#include "frontends/common/small_file.h"
#include "frontends/sdl/command_line.h"
#include "frontends/sdl/error_box.h"
#include "frontends/sdl/gl_driver_probe.h"
#include "frontends/sdl/message_loop.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_desktop.h"
#include "frontends/sdl/sdl_input.h"
#include "frontends/sdl/sdl_screen.h"
#include "frontends/sdl/sdl_session.h"
#include "frontends/sdl/sdl_sound.h"
#include "frontends/sdl/shutdown_deadline.h"

namespace {

// However the window, the sound device or SDL behave once the game has ended, the process
// ends within this time.
constexpr std::chrono::seconds kLongestTeardown{1};

// The replay the player named, watched once the menu is up; a file that cannot be read is one
// line, and the game goes on.
void WatchReplayFile(quillox::Game& game, quillox::Desktop& desktop, const std::string& file) {
  const quillox::StoredText text = quillox::ReadSmallRegularFile(file, quillox::kMaxReplayBytes);
  if (text.kind != quillox::StoredText::Kind::kText) {
    desktop.Warn("quillox: the replay " + file +
                 " cannot be played: " + (text.problem.empty() ? "no such file" : text.problem));
    return;
  }
  game.WatchReplay(text.text, file);
}

int RunGame(const quillox::CommandLine& line) {
  quillox::ShutdownDeadline deadline(kLongestTeardown);  // the last to go
  quillox::SdlSession session;
  quillox::SdlWindowSlot window;
  quillox::SdlClock clock;
  quillox::SdlScreen screen(clock, window, line.scale);
  quillox::BuiltInFonts fonts;
  quillox::SdlSound sound(clock, quillox::SdlSound::Opening::kWhenAsked);
  quillox::SdlInput input(window);
  quillox::SdlDesktop desktop(window, quillox::ReadLanguageWishes(line.language));
  const auto storage = quillox::OpenPlayerSettings();
  quillox::FileLevelShelf shelf = quillox::OpenPlayerShelf(
      line.levels.empty() ? std::nullopt : std::optional<std::filesystem::path>(line.levels));
  quillox::FileReplayShelf replays(
      quillox::PlayerReplaysFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  quillox::Platform platform{clock, screen, fonts, sound, input, desktop, *storage, shelf, replays};

  quillox::Game game(platform);
  game.Start(line.GameArgument(), line.aspect);
  if (!line.replay.empty()) WatchReplayFile(game, desktop, line.replay);
  // What the window need not wait for.
  quillox::RunMessageLoop(game, clock, input, screen, sound,
                          [&session] { session.StartPads(quillox::DefaultConfigFolder()); });
  deadline.Arm(game.ExitStatus());
  return game.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  // The game asking OpenGL about the desktop, in a process of its own (gl_driver_probe.h).
  if (argc == 2 && argv[1] == quillox::kAskOpenGlArgument) {
    return quillox::AskOpenGlAndKeepTheAnswer();
  }
  const quillox::CommandLine line =
      quillox::ParseCommandLine({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  // Help, the version and a refused option answer on the terminal and never open a window.
  switch (line.action) {
    case quillox::CommandLine::Action::kHelp:
      std::fputs(quillox::UsageText().c_str(), stdout);
      return 0;
    case quillox::CommandLine::Action::kVersion:
      std::fputs(quillox::VersionText().c_str(), stdout);
      return 0;
    case quillox::CommandLine::Action::kUsageError:
      std::fprintf(stderr, "quillox: %s\n\n%s", line.error.c_str(), quillox::UsageText().c_str());
      return 2;
    case quillox::CommandLine::Action::kPlay:
      break;
  }
  try {
    return RunGame(line);
  } catch (const std::exception& error) {
    quillox::ShowErrorBox(error.what(), nullptr);
    return 1;
  }
}
