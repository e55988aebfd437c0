// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_desktop.h"

#include <SDL.h>

#include <cstdio>

#include "frontends/sdl/error_box.h"

namespace quillox {

namespace {

// The resolution the game's text is drawn at: its letters are fixed pixel sizes, and the window
// enlarges them with the picture, so the desktop's own scaling never matters.
constexpr int kTextDpi = 96;

}  // namespace

int SdlDesktop::LogicalDpi() {
  return kTextDpi;
}

void SdlDesktop::SetCaption(const std::string& caption) {
  slot_.caption = caption;
  if (slot_.window) SDL_SetWindowTitle(slot_.window, caption.c_str());
}

void SdlDesktop::ShowErrorBox(const std::string& text) {
  quillox::ShowErrorBox(text, slot_.window);
}

void SdlDesktop::Warn(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

void SdlDesktop::HidePointer() {
  SDL_ShowCursor(SDL_DISABLE);
}

void SdlDesktop::KeepPointer(bool keep) {
  if (keep == pointerWanted_) return;
  pointerWanted_ = keep;
  SDL_SetRelativeMouseMode(keep ? SDL_TRUE : SDL_FALSE);
}

void SdlDesktop::KeepPointerAsAsked() {
  if (pointerWanted_ && !SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(SDL_TRUE);
}

}  // namespace quillox
