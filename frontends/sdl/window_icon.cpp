// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/window_icon.h"

#include "media/embedded_assets.h"

namespace quillox {

// Decodes the embedded bitmap from memory and lends the resulting surface to SDL, which copies it,
// so it is freed straight afterwards.
SDL_Surface* LoadWindowIcon() {
  const auto bytes = FindEmbeddedAsset("assets/icons/quillox-48.bmp");
  if (bytes.empty()) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close the stream, even when decoding fails.
  return stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
}

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = LoadWindowIcon();
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace quillox
