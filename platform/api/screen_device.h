// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 320 × 200 picture goes: a window or the whole screen, shown through a 256-entry
// palette as an 8-bit display mode would.
#include <cstdint>
#include <string>

#include "platform/api/color.h"

namespace quillox {

enum class SurfaceState {
  kReady,     // the picture can be shown
  kLost,      // out of sight or in the background: minimised, or another program is active
  kRestored,  // ready again after being lost; the game converts its pictures anew
};

// The shape of a game pixel on screen: square (the picture 16:10), or taller than wide by 6 to 5,
// the 320 × 200 picture filling a 4:3 monitor as the monitors of its time showed it.
enum class PixelShape : uint8_t { kSquare, kTall };

class ScreenDevice {
 public:
  virtual ~ScreenDevice() = default;
  // Takes the whole screen (emulated 320 × 200 × 8) or opens the window. On failure returns false
  // and says why in `error`.
  virtual bool Open(bool fullScreen, std::string& error) = 0;
  virtual void Close() = 0;
  // Whether the picture can be shown now. While lost, waits about one refresh before answering,
  // so a game loop that skips its frames does not spin a core.
  virtual SurfaceState Poll() = 0;
  // Shows the picture through the palette; paces to the display's refresh rate.
  virtual void Present(const ScreenPixels& pixels, const ColorTable& palette) = 0;
  // Shows the last presented picture through a new palette, as a hardware palette load does;
  // with `waitVBlank`, first waits for the start of the next vertical blank.
  virtual void LoadPalette(const ColorTable& palette, bool waitVBlank) = 0;
  // Whether the picture is on the whole screen now; Alt+Enter may have moved it since Open.
  virtual bool FullScreen() const = 0;
  // Moves the picture between the window and the whole screen, as Alt+Enter does.
  virtual void SetFullScreen(bool fullScreen) = 0;
  // The pixels' shape from the next Open on, and at once on an open screen.
  virtual void SetPixelShape(PixelShape shape) = 0;
};

}  // namespace quillox
