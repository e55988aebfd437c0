// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/web/page_screen.h"

#include "frontends/web/browser_page.h"

namespace quillox {

// Passes full screen and pixel shape on to the page, keeping no copy here.
bool PageScreen::FullScreen() const {
  return PageIsFullScreen();
}

void PageScreen::SetFullScreen(bool fullScreen) {
  // The hook only toggles, so an unchanged state must send nothing.
  if (fullScreen != PageIsFullScreen()) SwitchPageFullScreen();
}

void PageScreen::SetPixelShape(PixelShape shape) {
  SayThePixelShape(shape == PixelShape::kTall);
}

}  // namespace quillox
