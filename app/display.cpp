// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.h"

#include "media/palette.h"

namespace quillox {

Display::Display(ScreenDevice& device) : device_(device) {}

void Display::Initialize(bool fullScreen) {
  if (initialized_) Finalize();
  std::string error;
  // Throwing here leaves initialized_ false, so a later Finalize does nothing.
  if (!device_.Open(fullScreen, error)) throw DisplayError(error);
  initialized_ = true;
  lost_ = false;
  Fill(0);
  MakeSurfaces();
  if (onInitialize) onInitialize();
}

// The pictures are converted against the start-up palette, then the palette in force returns.
void Display::MakeSurfaces() {
  // Makes the next ShowFrame paint even an unchanged frame, since its pictures are about to be
  // converted again.
  painter_.Forget();
  device_.LoadPalette(defaultPalette, false);
  if (onSurfacesMade) onSurfacesMade(defaultPalette);
  device_.LoadPalette(screenPalette, false);
}

void Display::Finalize() {
  if (!initialized_) return;
  if (onFinalize) onFinalize();
  device_.Close();
  initialized_ = false;
}

bool Display::IsReady() {
  if (!initialized_) return false;
  switch (device_.Poll()) {
    case SurfaceState::kLost:
      // Present shows nothing from here until a later poll finds the surface ready or restored.
      lost_ = true;
      return false;
    case SurfaceState::kRestored:
      MakeSurfaces();
      break;
    case SurfaceState::kReady:
      break;
  }
  lost_ = false;
  return true;
}

void Display::UpdatePalette() {
  // A palette set earlier is not lost: MakeSurfaces loads screenPalette once the device opens.
  if (!initialized_) return;
  device_.LoadPalette(screenPalette, true);
}

uint8_t Display::MatchColor(Rgb color) const {
  if (!initialized_) return 0;
  return NearestIndex(screenPalette, color);
}

void Display::Fill(uint8_t index) {
  surface_.fill(index);
  // The painter must not take the overwritten frame as still there and skip repainting it.
  painter_.Forget();
}

Canvas& Display::TextCanvas() {
  canvas_.BeginFrame();
  return canvas_;
}

void Display::ShowFrame() {
  // Paints the back surface even while the display is lost; only Present holds back.
  painter_.Paint(frameImages_, canvas_.Drawn(), screenPalette);
  Present();
}

void Display::Present() {
  if (!initialized_ || lost_) return;
  device_.Present(surface_, screenPalette);
}

}  // namespace quillox
