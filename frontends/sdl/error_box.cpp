// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/error_box.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quillox {

void ShowErrorBox(const std::string& text, SDL_Window* owner) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  const char* noBox = std::getenv("QUILLOX_NO_MESSAGE_BOX");
  if (noBox && std::string_view(noBox) == "1") return;
  // Without a display the box cannot open; standard error then carries the message alone.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillox", text.c_str(), owner);
}

}  // namespace quillox
