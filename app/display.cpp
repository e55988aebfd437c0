#include "app/display.h"

#include "media/palette.h"

namespace quillox {

Display::Display(ScreenDevice& device, TextRasterizer& fonts)
    : device_(device), canvas_(fonts, surface_, DisplayColorTable) {}

void Display::InitializeDisplay(bool fullScreen) {
  if (initialized_) Finalize();
  std::string error;
  if (!device_.Open(fullScreen, error)) throw DisplayError(error);
  fullScreen_ = fullScreen;
  initialized_ = true;
  lost_ = false;
  surface_.fill(0);
  // The pictures are converted against the start-up palette, then the palette in force returns.
  device_.LoadPalette(DefaultColorTable, false);
  if (OnSurfacesMade) OnSurfacesMade(DefaultColorTable);
  device_.LoadPalette(DisplayColorTable, false);
  if (OnInitialize) OnInitialize();
}

void Display::Finalize() {
  if (!initialized_) return;
  if (OnFinalize) OnFinalize();
  device_.Close();
  initialized_ = false;
}

bool Display::DisplayReady() {
  if (!initialized_) return false;
  switch (device_.Poll()) {
    case SurfaceState::kLost:
      lost_ = true;
      return false;
    case SurfaceState::kRestored:
      device_.LoadPalette(DefaultColorTable, false);
      if (OnSurfacesMade) OnSurfacesMade(DefaultColorTable);
      device_.LoadPalette(DisplayColorTable, false);
      break;
    case SurfaceState::kReady:
      break;
  }
  lost_ = false;
  return true;
}

void Display::UpdateDisplayPalette() {
  if (!initialized_) return;
  device_.LoadPalette(DisplayColorTable, true);
}

uint8_t Display::MatchColor(Rgb color) const {
  if (!initialized_) return 0;
  return NearestIndex(DisplayColorTable, color);
}

void Display::FillSurface(uint8_t index) {
  surface_.fill(index);
}

Canvas& Display::SurfaceCanvas() {
  canvas_.BeginFrame();
  return canvas_;
}

void Display::Present() {
  if (!initialized_ || lost_) return;
  device_.Present(surface_, DisplayColorTable);
}

}  // namespace quillox
