// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display as an SDL window: a resizable window or the whole desktop, the picture enlarged by
// the largest whole factors that fit (picture_placement.h) and centred on black either way. The
// 8-bit palette is emulated: every picture is converted to true colour through it, and the last
// picture and palette are kept, so a palette change, a resize or an uncovered window can show them
// again.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "frontends/common/frame_pacer.h"
#include "frontends/common/picture_placement.h"
#include "frontends/sdl/sdl_clock.h"
#include "frontends/sdl/sdl_window_slot.h"
#include "platform/api/screen_device.h"

namespace quillox {

class SdlScreen : public ScreenDevice {
 public:
  // `initialScale`: the whole factor a new window shows the picture at, as far as the desktop's
  // usable area has room (ChooseWindowScale); without it, the largest that fits there.
  SdlScreen(SdlClock& clock, SdlWindowSlot& slot, std::optional<int> initialScale)
      : clock_(clock), slot_(slot), initialScale_(initialScale) {}
  ~SdlScreen() override { Close(); }
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  bool Open(bool fullScreen, std::string& error) override;
  void Close() override;
  SurfaceState Poll() override;
  void Present(const ScreenPixels& pixels, const ColorTable& palette) override;
  void LoadPalette(const ColorTable& palette, bool waitVBlank) override;

  bool FullScreen() const override { return slot_.fullScreen; }
  bool ShownAPicture() const { return shownAPicture_; }
  // Moves the picture between the window and the whole screen.
  void SetFullScreen(bool fullScreen) override;
  // A window of its own size (not maximised, not the whole screen) takes the new shape's size, as
  // a new window would; otherwise the picture is placed anew where it is.
  void SetPixelShape(PixelShape shape) override;
  // Shows the kept picture again at the window's present size, without waiting for the refresh.
  void Redraw();

  // The frame loop sleeps before its frame rather than after it (frame_pacer.h): how long until
  // the next picture is due, or, while answering a key, until the soonest an extra picture may
  // go. The loop then releases the picture, and the frame's first present does not wait.
  double MsUntilNextPicture(bool answeringAKey) const;
  void ReleaseNextPicture() { released_ = true; }
  // The X server's connection, on which the window's events come; -1 without a window or on
  // another video driver.
  int EventConnection() const;

 private:
  // Whether the picture is out of sight or the program in the background: minimised, hidden, or
  // another program's window has the keyboard.
  bool Hidden() const;
  // A new window stays unmapped until the game's first picture is drawn in it (Reveal), so that
  // the player never sees it empty, and the X server never copies a black picture before it.
  void Reveal();
  // A new window's size in desktop units on a desktop whose usable area is `usable`.
  SDL_Point NewWindowSize(const SDL_Rect& usable) const;
  // Draws the kept picture through the kept palette and hands it to the display: all of it, or
  // (straight into the window's pixels) only the rows that changed since the last time.
  void Show(bool whole);
  void ShowOnSurface(bool whole);
  // A picture of no whole factors (a small window in the 4:3 look): all of it, scaled by SDL.
  void ShowUnevenOnSurface(SDL_Surface& surface, const PictureRect& picture);
  void ShowThroughRenderer();
  // Holds a picture until its refresh, unless the frame loop has already waited for it.
  void AwaitRefresh();
  double RefreshPeriodMs() const;

  SdlClock& clock_;
  SdlWindowSlot& slot_;
  std::optional<int> initialScale_;
  PixelShape shape_ = PixelShape::kSquare;
  bool unrevealed_ = false;
  bool shownAPicture_ = false;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  ScreenPixels shown_{};
  ColorTable palette_{};
  // Straight into the window's pixels: the picture and colours last drawn there, and where.
  bool onSurface_ = false;
  ScreenPixels pictureOnSurface_{};
  std::array<uint32_t, 256> colors_{};
  const SDL_Surface* lastSurface_ = nullptr;
  std::vector<uint32_t> argb_ = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
  double refreshPeriodMs_ = 1000.0 / 60;
  FramePacer pacer_{refreshPeriodMs_};
  bool released_ = false;
  bool lost_ = false;
  // Whether a window manager takes the window to full screen and back; unknown until needed.
  std::optional<bool> managed_;
  SDL_Rect windowed_{};  // where the window was before a full screen made by hand
};

}  // namespace quillox
