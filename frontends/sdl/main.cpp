// SPDX-License-Identifier: GPL-3.0-or-later
// quillox [OPTION]... [-nofullscreen]: the game on the whole screen, or in a window.
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/game.h"
#include "frontends/common/built_in_font_list.h"
#include "frontends/common/file_level_shelf.h"
#include "frontends/common/file_settings_storage.h"
#include "frontends/common/language_wishes.h"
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

int RunGame(const std::string& firstArgument, std::optional<int> scale,
            std::optional<quillox::PictureAspect> aspect, const std::string& language,
            const std::string& levels) {
  quillox::ShutdownDeadline deadline(kLongestTeardown);  // the last to go
  quillox::SdlSession session;
  quillox::SdlWindowSlot window;
  quillox::SdlClock clock;
  quillox::SdlScreen screen(clock, window, scale);
  quillox::BuiltInFonts fonts;
  quillox::SdlSound sound(clock, quillox::SdlSound::Opening::kWhenAsked);
  quillox::SdlInput input(window);
  quillox::SdlDesktop desktop(window, quillox::ReadLanguageWishes(language));
  const auto storage = quillox::OpenPlayerSettings();
  quillox::FileLevelShelf shelf = quillox::OpenPlayerShelf(
      levels.empty() ? std::nullopt : std::optional<std::filesystem::path>(levels));
  quillox::Platform platform{clock, screen, fonts, sound, input, desktop, *storage, shelf};

  quillox::Game game(platform);
  game.Start(firstArgument, aspect);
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
    return RunGame(line.GameArgument(), line.scale, line.aspect, line.language, line.levels);
  } catch (const std::exception& error) {
    quillox::ShowErrorBox(error.what(), nullptr);
    return 1;
  }
}
