// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display as an SDL window: the whole desktop with the picture scaled up, or the small fixed
// window with the picture cropped. The 8-bit palette is emulated: every picture is converted to
// true colour through it, and the last picture is kept so a palette change can re-show it.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/api/screen_device.h"
#include "platform/common/frame_pacer.h"
#include "platform/sdl/sdl_window_slot.h"

namespace quillox {

class SdlScreen : public ScreenDevice {
 public:
  explicit SdlScreen(SdlWindowSlot& slot) : slot_(slot) {}
  ~SdlScreen() override { Close(); }
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  bool Open(bool fullScreen, std::string& error) override;
  void Close() override;
  SurfaceState Poll() override;
  void Present(const ScreenPixels& pixels, const ColorTable& palette) override;
  void LoadPalette(const ColorTable& palette, bool waitVBlank) override;

 private:
  // Whether the whole-screen window is out of sight: minimised, hidden, or behind another
  // program's window.
  bool FullScreenHidden() const;
  // Draws the kept picture through `palette` and hands it to the display.
  void Show(const ColorTable& palette);
  void WaitForRefresh();
  double RefreshPeriodMs() const;

  SdlWindowSlot& slot_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  ScreenPixels shown_{};
  std::vector<uint32_t> argb_ = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
  double refreshPeriodMs_ = 1000.0 / 60;
  FramePacer pacer_{refreshPeriodMs_};
  bool lost_ = false;
};

}  // namespace quillox
