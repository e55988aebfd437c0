#pragma once
// The display as the game drives it: a 320 × 200 back surface of palette indexes, the palette
// on screen (DisplayColorTable) and the start-up palette the fades blend from
// (DefaultColorTable), shown through the platform's screen.
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/canvas.h"
#include "platform/api/screen_device.h"
#include "platform/api/text_rasterizer.h"

namespace quillox {

struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Display {
 public:
  Display(ScreenDevice& device, TextRasterizer& fonts);

  ColorTable DisplayColorTable{};
  ColorTable DefaultColorTable{};

  // Called when the surfaces have been made (at initialisation and after a restore), with the
  // palette the pictures must be converted against.
  std::function<void(const ColorTable&)> OnSurfacesMade;
  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;

  // Takes the screen (full screen) or keeps the desktop (window), makes the back surface and
  // loads the palette. Throws DisplayError when the platform refuses.
  void InitializeDisplay(bool fullScreen);
  void Finalize();
  bool Initialized() const { return initialized_; }

  // Whether the surfaces exist and are not lost; lost surfaces that came back are restored first.
  bool DisplayReady();
  // Waits for the vertical blank, then loads DisplayColorTable into the screen palette; nothing
  // before initialisation.
  void UpdateDisplayPalette();
  // Palette fades need the emulated 8-bit full-screen mode.
  bool PaletteAnimationAvailable() const { return initialized_ && fullScreen_; }
  // The palette index nearest to `color` in the palette on screen; 0 without a back surface.
  uint8_t MatchColor(Rgb color) const;
  void FillSurface(uint8_t index);
  Canvas& SurfaceCanvas();
  void ReleaseCanvas() {}
  // Shows the back surface; nothing while the display is not ready.
  void Present();

  ScreenPixels& BackSurface() { return surface_; }
  const Canvas& LastCanvas() const { return canvas_; }

 private:
  ScreenDevice& device_;
  ScreenPixels surface_{};
  Canvas canvas_;
  bool initialized_ = false;
  bool fullScreen_ = false;
  bool lost_ = false;
};

}  // namespace quillox
