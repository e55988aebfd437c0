// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_screen.h"

#include <cmath>

#include "platform/common/palette_conversion.h"
#include "platform/common/picture_placement.h"
#include "platform/sdl/window_icon.h"

namespace quillox {

namespace {

constexpr double kUnknownRefreshRate = 60;

double NowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool SdlScreen::Open(bool fullScreen, std::string& error) {
  Close();
  slot_.fullScreen = fullScreen;
  const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  // A full-screen window takes the desktop's size whatever is asked; the window is not
  // resizable, so its client area stays exactly this size.
  const int width = fullScreen ? kScreenWidth : kWindowClientWidth;
  const int height = fullScreen ? kScreenHeight : kWindowClientHeight;
  if (!fullScreen) {
    // The window shows the picture one to one: a plain copy into the window's own pixels costs
    // far less than driving a 3D renderer (which on a desktop without a GPU is itself software)
    // for a few thousand pixels. Settings made in the environment still win.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  slot_.window = SDL_CreateWindow(slot_.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (slot_.window) {
    SetWindowIcon(slot_.window);
    renderer_ = SDL_CreateRenderer(slot_.window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a vsynced renderer any renderer will do: the presents then pace themselves.
    if (!renderer_) renderer_ = SDL_CreateRenderer(slot_.window, -1, 0);
  }
  if (renderer_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  }
  if (!texture_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  // Game pixels stay sharp squares when the full screen enlarges them.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  // On the whole screen the mouse steers by motion alone and must not stop at the screen's edge;
  // a window never keeps the pointer to itself.
  SDL_SetRelativeMouseMode(fullScreen ? SDL_TRUE : SDL_FALSE);
  refreshPeriodMs_ = RefreshPeriodMs();
  pacer_ = FramePacer(refreshPeriodMs_);
  shown_.fill(0);
  lost_ = false;
  return true;
}

void SdlScreen::Close() {
  if (slot_.window) SDL_SetRelativeMouseMode(SDL_FALSE);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (slot_.window) SDL_DestroyWindow(slot_.window);
  texture_ = nullptr;
  renderer_ = nullptr;
  slot_.window = nullptr;
}

double SdlScreen::RefreshPeriodMs() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(slot_.window);
  const bool known =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  return 1000.0 / (known ? mode.refresh_rate : kUnknownRefreshRate);
}

bool SdlScreen::FullScreenHidden() const {
  const Uint32 flags = SDL_GetWindowFlags(slot_.window);
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0 ||
         (flags & SDL_WINDOW_INPUT_FOCUS) == 0;
}

SurfaceState SdlScreen::Poll() {
  // A window stays on the desktop behind other windows; only the whole screen can be lost.
  if (slot_.window && slot_.fullScreen && FullScreenHidden()) {
    lost_ = true;
    // The game skips its frames while the screen is lost; this wait keeps it from spinning.
    SDL_Delay(static_cast<Uint32>(std::lround(refreshPeriodMs_)));
    return SurfaceState::kLost;
  }
  if (lost_) {
    lost_ = false;
    return SurfaceState::kRestored;
  }
  return SurfaceState::kReady;
}

void SdlScreen::Present(const ScreenPixels& pixels, const ColorTable& palette) {
  if (!renderer_) return;
  shown_ = pixels;
  Show(palette);
  WaitForRefresh();
}

void SdlScreen::LoadPalette(const ColorTable& palette, bool waitVBlank) {
  if (!renderer_) return;
  // A palette load changes the colours of what is on screen at once.
  Show(palette);
  if (waitVBlank) WaitForRefresh();
}

void SdlScreen::Show(const ColorTable& palette) {
  ConvertThroughPalette(shown_, palette, argb_.data());
  SDL_UpdateTexture(texture_, nullptr, argb_.data(), kScreenWidth * sizeof(uint32_t));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  PictureRect picture = kWindowPicture;
  if (slot_.fullScreen) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    picture = FullScreenPicture(width, height);
  }
  const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void SdlScreen::WaitForRefresh() {
  const double delay = pacer_.DelayAfterPicture(NowMs());
  if (delay >= 1) SDL_Delay(static_cast<Uint32>(delay));
}

}  // namespace quillox
