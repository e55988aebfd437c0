// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/window_icon.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

Uint8 AlphaAt(SDL_Surface* surface, int x, int y) {
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return a;
}

// SDL reads the carried icon with its transparency: a corner outside the rounded tile is clear,
// the tile itself opaque.
TEST(WindowIcon, LoadsAsA48PixelPictureWithTransparency) {
  SDL_Surface* icon = LoadWindowIcon();
  ASSERT_NE(icon, nullptr) << SDL_GetError();
  EXPECT_EQ(icon->w, 48);
  EXPECT_EQ(icon->h, 48);
  ASSERT_EQ(icon->format->BytesPerPixel, 4);
  ASSERT_NE(icon->format->Amask, 0u);
  EXPECT_EQ(AlphaAt(icon, 0, 0), 0);
  EXPECT_EQ(AlphaAt(icon, 47, 47), 0);
  EXPECT_EQ(AlphaAt(icon, 24, 10), 255);
  EXPECT_EQ(AlphaAt(icon, 4, 24), 255);
  SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace quillox
