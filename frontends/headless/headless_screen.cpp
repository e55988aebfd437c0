// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/headless_screen.h"

namespace quillox {

// Stands in for a display by keeping the last picture and palette in memory while open. Opening
// also forgets an earlier loss, so the next Poll on an active screen gives kReady.
bool HeadlessScreen::Open(bool fullScreen, std::string& /*error*/) {
  open_ = true;
  fullScreen_ = fullScreen;
  wasLost_ = false;
  return true;
}

SurfaceState HeadlessScreen::Poll() {
  if (!active_) {
    wasLost_ = true;
    return SurfaceState::kLost;
  }
  // kRestored is given once per loss, and only if a Poll saw the screen inactive.
  if (wasLost_) {
    wasLost_ = false;
    return SurfaceState::kRestored;
  }
  return SurfaceState::kReady;
}

void HeadlessScreen::Present(const ScreenPixels& pixels, const ColorTable& palette) {
  if (!open_) return;
  shown_ = pixels;
  palette_ = palette;
}

void HeadlessScreen::LoadPalette(const ColorTable& palette, bool waitVBlank) {
  if (!open_) return;
  // The wait is a jump of the virtual clock, made before the palette changes.
  if (waitVBlank) clock_.AdvanceToNextVBlank();
  palette_ = palette;
}

}  // namespace quillox
