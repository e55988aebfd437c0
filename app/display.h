// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display as the game drives it: a 320 × 200 back surface of palette indexes, the palette
// on screen and the start-up palette the fades blend from, shown through the platform's screen.
#include <functional>
#include <stdexcept>

#include "media/canvas.h"
#include "media/frame_picture.h"
#include "platform/api/screen_device.h"

namespace quillox {

struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Display {
 public:
  explicit Display(ScreenDevice& device);

  ColorTable screenPalette{};   // the palette on screen
  ColorTable defaultPalette{};  // the start-up palette

  // Called when the surfaces have been made (at initialisation and after a restore), with the
  // palette the pictures must be converted against.
  std::function<void(const ColorTable&)> onSurfacesMade;
  std::function<void()> onInitialize;
  std::function<void()> onFinalize;

  // Takes the screen (full screen) or opens the window, makes the back surface and loads the
  // palette. Throws DisplayError when the platform refuses.
  void Initialize(bool fullScreen);
  void Finalize();
  bool Initialized() const { return initialized_; }

  // Whether the surfaces exist and are not lost; lost surfaces that came back are restored first.
  bool IsReady();
  // Waits for the vertical blank, then loads the screen palette; nothing before initialisation.
  void UpdatePalette();
  // The palette index nearest to `color` in the palette on screen; 0 without a back surface.
  uint8_t MatchColor(Rgb color) const;
  void Fill(uint8_t index);
  // Shows the back surface; nothing while the display is not ready.
  void Present();

  // A frame is described, then shown: the sprites' pictures go into FrameImages, the texts onto
  // TextCanvas (each starts empty), and ShowFrame draws them onto the back surface, unless it
  // holds that very picture already, and presents it.
  std::vector<PlacedImage>& FrameImages() { return frameImages_; }
  Canvas& TextCanvas();
  // The language the frame's texts are written in, from the next frame on.
  void Speak(const Language& language) { canvas_.Speak(language); }
  const Language& Speaking() const { return canvas_.Speaking(); }
  void ShowFrame();

  const ScreenPixels& BackSurface() const { return surface_; }
  // The canvas of the last frame, with its texts.
  const Canvas& LastCanvas() const { return canvas_; }

 private:
  void MakeSurfaces();

  ScreenDevice& device_;
  ScreenPixels surface_{};
  std::vector<PlacedImage> frameImages_;
  Canvas canvas_;
  FramePainter painter_{surface_};
  bool initialized_ = false;
  bool lost_ = false;
};

}  // namespace quillox
