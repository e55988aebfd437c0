// quillox [-nofullscreen]: the game on the whole screen, or in a small window.
#include <exception>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "app/main_form.h"
#include "platform/fonts/fontconfig_text_rasterizer.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/message_loop.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_sound.h"

namespace {

// SDL's video, joystick and event subsystems for the lifetime of the program. Sound starts on
// its own, as the game runs without it.
class SdlSession {
 public:
  SdlSession() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
    // Finding no display, SDL falls back to drawing where no one sees it; a game left running
    // invisibly must rather say why it cannot start. Asking for such a driver by name still works.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
      SDL_Quit();
      throw std::runtime_error("No display to open the game's window on (is DISPLAY set?)");
    }
  }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

int RunGame(const char* firstArgument) {
  SdlSession session;
  quillox::SdlWindowSlot window;
  quillox::SdlClock clock;
  quillox::SdlScreen screen(window);
  quillox::FontconfigTextRasterizer fonts;
  quillox::SdlSound sound;
  quillox::SdlInput input(window);
  quillox::SdlDesktop desktop(window);
  quillox::Platform platform{clock, screen, fonts, sound, input, desktop};

  quillox::MainForm form(platform);
  form.FormCreate(firstArgument);
  quillox::RunMessageLoop(form, input);
  return form.ExitStatus();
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
