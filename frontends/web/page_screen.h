// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen in a web page: SDL draws the picture into the page's canvas at one to one, and the
// page enlarges it and owns the browser's full screen. So the pixels' shape and the full screen
// are the page's to show; the game's settings lines reach them here.
#include "frontends/sdl/sdl_screen.h"

namespace quillox {

class PageScreen : public SdlScreen {
 public:
  using SdlScreen::SdlScreen;

  bool FullScreen() const override;
  // Asks the page for the browser's full screen or out of it; the browser grants it only just
  // after a key or a click, which the settings' Enter is.
  void SetFullScreen(bool fullScreen) override;
  // The canvas stays 320 × 200; the page sizes it as a 4:3 picture or a square-pixelled one.
  void SetPixelShape(PixelShape shape) override;
};

}  // namespace quillox
