// quillox [-nofullscreen]: the game on the whole screen, or in a window.
#include <exception>
#include <optional>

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

namespace {

// Locals are destroyed in reverse order, so the order here matters. The session comes first and
// outlives everything that uses SDL, such as the joystick that SdlInput closes in its destructor.
// The window slot precedes the input and the desktop, which keep references to it.
int RunGame(const char* firstArgument) {
  quillox::SdlSession session;
  quillox::SdlWindowSlot window;
  quillox::SdlClock clock;
  quillox::SdlScreen screen(window, std::nullopt);
  quillox::FontconfigTextRasterizer fonts;
  quillox::SdlSound sound;
  quillox::SdlInput input(window);
  quillox::SdlDesktop desktop(window);
  quillox::FileSettingsStorage storage(quillox::DefaultConfigFolder());
  quillox::Platform platform{clock, screen, fonts, sound, input, desktop, storage};

  quillox::Game game(platform);
  game.Start(firstArgument);
  quillox::RunMessageLoop(game, input, screen);
  return game.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // argv[1] is null when no argument was given, hence the check.
    return RunGame(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    // RunGame's objects are already gone when the handler runs, so there is no window to pass as
    // the box's parent.
    quillox::ShowErrorBox(error.what(), nullptr);
    return 1;
  }
}
