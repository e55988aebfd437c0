// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_screen.h"

#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "frontends/common/palette_conversion.h"
#include "frontends/common/picture_placement.h"
#include "frontends/common/picture_scaling.h"
#include "frontends/sdl/command_line.h"
#include "frontends/sdl/window_icon.h"

namespace quillox {

namespace {

constexpr double kUnknownRefreshRate = 60;

SDL_Rect DisplayBounds(int display) {
  SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayBounds(display, &bounds);
  return bounds;
}

// How long a new window may wait for a window manager's frame. The frame's extents reach SDL as
// an event; a manager sets them about when it maps the window, but may do it just after.
constexpr uint32_t kFrameWaitMs = 250;

bool Framed(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  return top > 0 || left > 0 || bottom > 0 || right > 0;
}

// Whether a window manager frames the window. On X11 it is the window manager that takes a
// window to the desktop's full-screen mode; without one (a bare X server, a kiosk) the request
// is lost. A window manager that draws no frame is taken for none: the full screen made by hand
// works under it as well. The frame is known only once SDL has read the manager's events, so
// they are read here: read at once after the window opened, every window looked unframed, and
// the full screen made by hand fought the manager's own placing.
bool WindowManaged(SDL_Window* window, SdlClock& clock) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return true;
  const uint32_t start = clock.Ticks();
  for (;;) {
    SDL_PumpEvents();
    if (Framed(window)) return true;
    if (clock.Ticks() - start >= kFrameWaitMs) return false;
    clock.Sleep(5);
  }
}

// A new surface's memory (a new shared-memory segment for the X server) is mapped page by page
// as it is first written, and on a virtual machine each such fault costs several microseconds:
// 12 to 17 ms for a 1280 x 800 window, measured here. Asked for in one call, the kernel maps
// them in about 1 ms, and the first pass over them then takes about 5. Where it cannot, the
// pages fault as before.
void MapNewPixels(const SDL_Surface& surface) {
#ifndef MADV_POPULATE_WRITE
  (void)surface;  // a C library without it (the browser's)
#else
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  auto* const pixels = static_cast<unsigned char*>(surface.pixels);
  const uintptr_t intoPage = reinterpret_cast<uintptr_t>(pixels) % page;
  const std::size_t bytes = static_cast<std::size_t>(surface.pitch) * surface.h;
  madvise(pixels - intoPage, bytes + intoPage, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

SDL_Point SdlScreen::NewWindowSize(const SDL_Rect& usable) const {
  if (shape_ == PixelShape::kTall) {
    const AreaSize size = TallWindowSize(usable.w, usable.h, initialScale_.value_or(kMaxScale));
    return {size.width, size.height};
  }
  const WindowScaleChoice scale = ChooseWindowScale(initialScale_, usable.w, usable.h);
  if (!scale.note.empty()) std::fprintf(stderr, "quillox: %s\n", scale.note.c_str());
  return {kScreenWidth * scale.scale, kScreenHeight * scale.scale};
}

bool SdlScreen::Open(bool fullScreen, std::string& error) {
  Close();
  // The whole screen is asked of a mapped window (SetFullScreen).
  unrevealed_ = !fullScreen;
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const SDL_Point size = NewWindowSize(usable);
  slot_.window = SDL_CreateWindow(
      slot_.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (unrevealed_ ? SDL_WINDOW_HIDDEN : 0));
  if (slot_.window) {
    SDL_SetWindowMinimumSize(slot_.window, kScreenWidth, kScreenHeight);
    SetWindowIcon(slot_.window);
  }
  // Where the desktop's OpenGL runs on the CPU (gl_driver_probe.h), the picture goes straight
  // into the window's own pixels, which must then be 32-bit ones.
  onSurface_ = slot_.window && !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
  if (onSurface_) {
    const SDL_Surface* surface = SDL_GetWindowSurface(slot_.window);
    onSurface_ = surface && surface->format->BytesPerPixel == sizeof(uint32_t);
  }
  if (slot_.window && !onSurface_) {
    renderer_ = SDL_CreateRenderer(slot_.window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a vsynced renderer any renderer will do: the presents then pace themselves.
    if (!renderer_) renderer_ = SDL_CreateRenderer(slot_.window, -1, 0);
  }
  if (renderer_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  }
  if (!onSurface_ && !texture_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  // Game pixels stay sharp squares however far they are enlarged.
  if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  refreshPeriodMs_ = RefreshPeriodMs();
  pacer_ = FramePacer(refreshPeriodMs_);
  shown_.fill(0);
  lost_ = false;
  slot_.fullScreen = false;
  managed_.reset();
  if (fullScreen) SetFullScreen(true);
  return true;
}

void SdlScreen::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (slot_.window) SDL_DestroyWindow(slot_.window);
  texture_ = nullptr;
  renderer_ = nullptr;
  slot_.window = nullptr;
  lastSurface_ = nullptr;
}

void SdlScreen::SetFullScreen(bool fullScreen) {
  if (!slot_.window || fullScreen == slot_.fullScreen) return;
  Reveal();
  slot_.fullScreen = fullScreen;
  // Asked at the first switch: by then a window opened on the desktop has long been framed.
  if (!managed_) managed_ = WindowManaged(slot_.window, clock_);
  if (*managed_) {
    SDL_SetWindowFullscreen(slot_.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (fullScreen) {
    // No window manager to ask for the desktop's full-screen mode: a borderless window the size
    // of the display, at its corner, is the same picture.
    SDL_GetWindowPosition(slot_.window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(slot_.window, &windowed_.w, &windowed_.h);
    const SDL_Rect bounds = DisplayBounds(SDL_GetWindowDisplayIndex(slot_.window));
    SDL_SetWindowBordered(slot_.window, SDL_FALSE);
    SDL_SetWindowPosition(slot_.window, bounds.x, bounds.y);
    SDL_SetWindowSize(slot_.window, bounds.w, bounds.h);
    SDL_RaiseWindow(slot_.window);
  } else {
    SDL_SetWindowBordered(slot_.window, SDL_TRUE);
    SDL_SetWindowSize(slot_.window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(slot_.window, windowed_.x, windowed_.y);
  }
  refreshPeriodMs_ = RefreshPeriodMs();
  pacer_ = FramePacer(refreshPeriodMs_);
  Redraw();
}

void SdlScreen::SetPixelShape(PixelShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  if (!slot_.window) return;
  const Uint32 flags = SDL_GetWindowFlags(slot_.window);
  if (!slot_.fullScreen && (flags & SDL_WINDOW_MAXIMIZED) == 0) {
    const int display = std::max(SDL_GetWindowDisplayIndex(slot_.window), 0);
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayUsableBounds(display, &usable);
    const SDL_Point size = NewWindowSize(usable);
    SDL_SetWindowSize(slot_.window, size.x, size.y);
    SDL_SetWindowPosition(slot_.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  Redraw();
}

double SdlScreen::RefreshPeriodMs() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(slot_.window);
  const bool known =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  return 1000.0 / (known ? mode.refresh_rate : kUnknownRefreshRate);
}

bool SdlScreen::Hidden() const {
  const Uint32 flags = SDL_GetWindowFlags(slot_.window);
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0 ||
         (flags & SDL_WINDOW_INPUT_FOCUS) == 0;
}

SurfaceState SdlScreen::Poll() {
  // In the background the game stands still, in a window as on the whole screen; a window still
  // waiting for the first picture waits for the game to draw it.
  if (slot_.window && !unrevealed_ && Hidden()) {
    lost_ = true;
    // The game skips its frames while the screen is lost; this wait keeps it from spinning.
    clock_.Sleep(static_cast<uint32_t>(std::lround(refreshPeriodMs_)));
    return SurfaceState::kLost;
  }
  if (lost_) {
    lost_ = false;
    return SurfaceState::kRestored;
  }
  return SurfaceState::kReady;
}

void SdlScreen::Present(const ScreenPixels& pixels, const ColorTable& palette) {
  if (!slot_.window) return;
  AwaitRefresh();
  // Menus, help pages, the table and a pause stand still most of the time: a picture already on
  // screen is not drawn again, and the frame still keeps to the refresh.
  if (unrevealed_ || pixels != shown_ || palette != palette_) {
    const bool newColors = palette != palette_;
    shown_ = pixels;
    palette_ = palette;
    Show(newColors);
    // Shown even when there was nothing to draw in it.
    Reveal();
  }
  pacer_.PictureShown(clock_.FineMs());
  shownAPicture_ = true;
}

void SdlScreen::LoadPalette(const ColorTable& palette, bool waitVBlank) {
  if (!slot_.window) return;
  if (waitVBlank) AwaitRefresh();
  // A palette load changes the colours of what is on screen at once; before the first picture
  // nothing is.
  palette_ = palette;
  if (!unrevealed_) Show(true);
  if (waitVBlank) pacer_.PictureShown(clock_.FineMs());
}

void SdlScreen::Redraw() {
  if (slot_.window && !unrevealed_) Show(true);
}

void SdlScreen::Show(bool whole) {
  if (onSurface_) {
    ShowOnSurface(whole);
  } else {
    ShowThroughRenderer();
  }
}

void SdlScreen::Reveal() {
  if (!unrevealed_) return;
  unrevealed_ = false;
  SDL_ShowWindow(slot_.window);
}

void SdlScreen::ShowOnSurface(bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(slot_.window);
  if (!surface) return;
  if (surface != lastSurface_) MapNewPixels(*surface);
  const PictureRect picture = PictureIn(surface->w, surface->h, shape_);
  if (!WholeFactors(picture)) return ShowUnevenOnSurface(*surface, picture);
  const int down = picture.height / kScreenHeight;
  const ScaledTarget target{static_cast<uint32_t*>(surface->pixels) +
                                picture.y * (surface->pitch / sizeof(uint32_t)) + picture.x,
                            static_cast<int>(surface->pitch / sizeof(uint32_t)),
                            picture.width / kScreenWidth, down};
  // A new surface (after a resize) holds nothing of the picture yet.
  if (whole || surface != lastSurface_) {
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      colors_[i] =
          SDL_MapRGB(surface->format, palette_[i].red, palette_[i].green, palette_[i].blue);
    }
    // Only a window with room around the picture has a border to blacken: at a whole factor the
    // picture covers the window, and a second pass over its megabytes would be wasted.
    if (picture.width != surface->w || picture.height != surface->h) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    ScaleRows(shown_, colors_, {0, kScreenHeight}, target);
    // Mapped only now, the window's first sight is its first picture.
    Reveal();
    SDL_UpdateWindowSurface(slot_.window);
  } else {
    std::vector<SDL_Rect> changed;
    for (const RowSpan rows : ChangedRows(pictureOnSurface_, shown_)) {
      ScaleRows(shown_, colors_, rows, target);
      changed.push_back({picture.x, picture.y + rows.first * down, picture.width,
                         (rows.end - rows.first) * down});
    }
    if (!changed.empty()) {
      SDL_UpdateWindowSurfaceRects(slot_.window, changed.data(), static_cast<int>(changed.size()));
    }
  }
  lastSurface_ = surface;
  pictureOnSurface_ = shown_;
}

void SdlScreen::ShowUnevenOnSurface(SDL_Surface& surface, const PictureRect& picture) {
  ConvertThroughPalette(shown_, palette_, argb_.data());
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(argb_.data(), kScreenWidth, kScreenHeight, 32,
                                         kScreenWidth * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
  // Nearest-neighbour: the pixels stay sharp, some a screen pixel wider or taller than others.
  SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  SDL_BlitScaled(source, nullptr, &surface, &target);
  SDL_FreeSurface(source);
  Reveal();
  SDL_UpdateWindowSurface(slot_.window);
  lastSurface_ = &surface;
  pictureOnSurface_ = shown_;
}

void SdlScreen::ShowThroughRenderer() {
  // What is drawn in a window not yet mapped is lost.
  Reveal();
  ConvertThroughPalette(shown_, palette_, argb_.data());
  SDL_UpdateTexture(texture_, nullptr, argb_.data(), kScreenWidth * sizeof(uint32_t));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  // In real pixels: on a desktop scaled for a dense screen the window has more of them than its
  // size says.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const PictureRect picture = PictureIn(width, height, shape_);
  const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

double SdlScreen::MsUntilNextPicture(bool answeringAKey) const {
  const double next = pacer_.NextPictureMs();
  return (answeringAKey ? std::min(next, pacer_.ExtraPictureMs()) : next) - clock_.FineMs();
}

int SdlScreen::EventConnection() const {
#ifndef SDL_VIDEO_DRIVER_X11
  return -1;  // an SDL built without X11 (the browser's)
#else
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!slot_.window || !SDL_GetWindowWMInfo(slot_.window, &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    return -1;
  }
  // A macro reading the display's own record: the game calls nothing of Xlib's.
  return ConnectionNumber(info.info.x11.display);
#endif
}

void SdlScreen::AwaitRefresh() {
  if (!released_) {
    const double delay = pacer_.NextPictureMs() - clock_.FineMs();
    if (delay >= 1) clock_.Sleep(static_cast<uint32_t>(delay));
  }
  released_ = false;
}

}  // namespace quillox
