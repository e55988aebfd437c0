// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a web page: the window's SDL code on SDL's browser port, the picture in the page's
// canvas at one to one (the page enlarges it), the settings kept in the browser's storage.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include <SDL.h>

#include "app/game.h"
#include "frontends/common/built_in_font_list.h"
#include "frontends/common/file_level_shelf.h"
#include "frontends/common/file_replay_shelf.h"
#include "frontends/common/file_settings_storage.h"
#include "frontends/common/language_wishes.h"
#include "frontends/sdl/event_dispatcher.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_desktop.h"
#include "frontends/sdl/sdl_input.h"
#include "frontends/sdl/sdl_screen.h"
#include "frontends/sdl/sdl_session.h"
#include "frontends/sdl/sdl_sound.h"
#include "frontends/web/browser_page.h"
#include "frontends/web/kept_level_shelf.h"
#include "frontends/web/kept_replay_shelf.h"
#include "frontends/web/kept_settings_storage.h"
#include "frontends/web/page_screen.h"

namespace {

// The browser's storage under the game's configuration folder; where the browser refuses it,
// the game plays all the same and the page says once that nothing will be kept.
std::unique_ptr<quillox::SettingsStorage> OpenKeptSettings() {
  const auto folder = quillox::DefaultConfigFolder();
  if (!folder || !quillox::MountKeptFolder(folder->string())) {
    quillox::SayNothingIsKept();
    if (!folder) return std::make_unique<quillox::NoSettingsStorage>();
    return std::make_unique<quillox::FileSettingsStorage>(*folder);
  }
  return std::make_unique<quillox::KeptSettingsStorage>(
      std::make_unique<quillox::FileSettingsStorage>(*folder), quillox::StoreKeptFolder,
      quillox::SayNothingIsKept);
}

// The player's levels folder, in the browser's storage beside the settings where it allows that.
std::unique_ptr<quillox::LevelShelf> OpenKeptShelf() {
  const auto folder =
      quillox::PlayerLevelsFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  auto files = std::make_unique<quillox::FileLevelShelf>(std::filesystem::path(), folder);
  if (!folder || !quillox::MountKeptFolder(folder->string())) return files;
  return std::make_unique<quillox::KeptLevelShelf>(std::move(files), quillox::StoreKeptFolder);
}

// The player's replays, in the browser's storage beside the packs where it allows that.
std::unique_ptr<quillox::ReplayShelf> OpenKeptReplays() {
  const auto folder =
      quillox::PlayerReplaysFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  auto files = std::make_unique<quillox::FileReplayShelf>(folder);
  if (!folder || !quillox::MountKeptFolder(folder->string())) return files;
  return std::make_unique<quillox::KeptReplayShelf>(std::move(files), quillox::StoreKeptFolder);
}

// Each animation frame: the events that came, the pad's keys, one frame of the game, the
// pointer asked for again where the browser could not lock it yet.
void RunFrameLoop(quillox::Game& game, quillox::SdlClock& clock, quillox::SdlInput& input,
                  quillox::SdlScreen& screen, quillox::SdlSound& sound,
                  quillox::SdlDesktop& desktop) {
  quillox::EventDispatcher dispatcher(game, clock, input, screen,
                                      quillox::Activation::kFocusAndVisibility);
  while (!game.Ended()) {
    SDL_Event event;
    while (!game.Ended() && SDL_PollEvent(&event))
      dispatcher.Dispatch(event);
    if (game.Ended()) break;
    quillox::SendPadKeys(game, clock, input);
    screen.ReleaseNextPicture();
    game.Idle();
    desktop.KeepPointerAsAsked();
    sound.RestWhileSilent();
    quillox::AwaitAnimationFrame();
  }
}

}  // namespace

int main() {
  try {
    const auto storage = OpenKeptSettings();
    // The page's canvas takes the picture through SDL's own pixels: no renderer to ask about.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    quillox::SdlSession session;
    quillox::SdlWindowSlot window;
    quillox::SdlClock clock;
    quillox::PageScreen screen(clock, window, 1);
    quillox::BuiltInFonts fonts;
    quillox::SdlSound sound(clock);
    quillox::SdlInput input(window);
    // The browser's own language comes as LANG (emscripten sets it from navigator.languages).
    quillox::SdlDesktop desktop(window, quillox::ReadLanguageWishes(""));
    const auto shelf = OpenKeptShelf();
    const auto replays = OpenKeptReplays();
    quillox::Platform platform{clock,   screen,   fonts,  sound,   input,
                               desktop, *storage, *shelf, *replays};

    quillox::Game game(platform);
    // A page may take the browser's full screen only after a key or a click: the game starts in
    // the page whatever the settings say.
    game.Start("-nofullscreen");
    // The canvas keeps the picture at one to one: the page enlarges it, and SDL must not size
    // the canvas after the page's layout.
    if (window.window) SDL_SetWindowResizable(window.window, SDL_FALSE);
    quillox::SayThePictureIsShown();
    session.StartPads(quillox::DefaultConfigFolder());
    RunFrameLoop(game, clock, input, screen, sound, desktop);
    quillox::SayTheGameEnded();
    return game.ExitStatus();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Quillox: %s\n", error.what());
    return 1;
  }
}
