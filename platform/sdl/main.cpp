// quillox [-nofullscreen]: the game on the whole screen, or in a small window.
#include <chrono>
#include <exception>

#include "app/game.h"
#include "platform/common/file_settings_storage.h"
#include "platform/fonts/fontconfig_text_rasterizer.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/message_loop.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/shutdown_deadline.h"

namespace {

// However the window, the sound device or SDL behave once the game has ended, the process
// ends within this time.
constexpr std::chrono::seconds kLongestTeardown{1};

int RunGame(const char* firstArgument) {
  quillox::ShutdownDeadline deadline(kLongestTeardown);  // the last to go
  quillox::SdlSession session;
  quillox::SdlWindowSlot window;
  quillox::SdlClock clock;
  quillox::SdlScreen screen(window);
  quillox::FontconfigTextRasterizer fonts;
  quillox::SdlSound sound;
  quillox::SdlInput input(window);
  quillox::SdlDesktop desktop(window);
  const auto storage = quillox::OpenPlayerSettings();
  quillox::Platform platform{clock, screen, fonts, sound, input, desktop, *storage};

  quillox::Game game(platform);
  game.Start(firstArgument);
  quillox::RunMessageLoop(game, input);
  deadline.Arm(game.ExitStatus());
  return game.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return RunGame(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    quillox::ShowErrorBox(error.what(), nullptr);
    return 1;
  }
}
