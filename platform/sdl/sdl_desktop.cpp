// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_desktop.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/error_box.h"
#include "platform/sdl/x_resource_dpi.h"

namespace quillox {

namespace {

// What desktops assume when nobody has scaled the fonts.
constexpr int kStandardDpi = 96;

}  // namespace

int SdlDesktop::LogicalDpi() {
  // A resolution the desktop does set wins; 96 is used only without one.
  return XftDpi().value_or(kStandardDpi);
}

void SdlDesktop::SetCaption(const std::string& caption) {
  // Stored even when the window exists, so the slot holds the latest caption.
  slot_.caption = caption;
  if (slot_.window) SDL_SetWindowTitle(slot_.window, caption.c_str());
}

void SdlDesktop::ShowErrorBox(const std::string& text) {
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  quillox::ShowErrorBox(text, slot_.window);
}

void SdlDesktop::Warn(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

void SdlDesktop::HidePointer() {
  SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace quillox
