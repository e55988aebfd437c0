// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen that shows nothing but keeps what a real one would show: the last presented picture
// and the palette on screen. Hidden while the program is inactive, in a window as in full screen.
#include "frontends/headless/virtual_clock.h"
#include "platform/api/screen_device.h"

namespace quillox {

class HeadlessScreen : public ScreenDevice {
 public:
  explicit HeadlessScreen(VirtualClock& clock) : clock_(clock) {}

  bool Open(bool fullScreen, std::string& error) override;
  void Close() override { open_ = false; }
  SurfaceState Poll() override;
  void Present(const ScreenPixels& pixels, const ColorTable& palette) override;
  void LoadPalette(const ColorTable& palette, bool waitVBlank) override;

  // The program gained or lost activation; the display is hidden meanwhile.
  void SetActive(bool active) { active_ = active; }
  bool FullScreen() const override { return fullScreen_; }
  // Alt+Enter: the picture moves between the window and the whole screen.
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  void SetPixelShape(PixelShape shape) override { shape_ = shape; }
  PixelShape Shape() const { return shape_; }
  const ScreenPixels& Shown() const { return shown_; }
  const ColorTable& PaletteOnScreen() const { return palette_; }

 private:
  VirtualClock& clock_;
  bool open_ = false;
  bool fullScreen_ = false;
  PixelShape shape_ = PixelShape::kSquare;
  bool active_ = true;
  bool wasLost_ = false;
  ScreenPixels shown_{};
  ColorTable palette_{};
};

}  // namespace quillox
