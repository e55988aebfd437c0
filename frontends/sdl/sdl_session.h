// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's video, joystick and event subsystems for the lifetime of the program, with the renderer
// chosen for the desktop before they start. Sound starts on its own, as the game runs without it.
#include "frontends/sdl/gl_driver_probe.h"

namespace quillox {

class SdlSession {
 public:
  // Throws std::runtime_error saying why when there is no display to play on.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  RendererChoice renderer_;
};

}  // namespace quillox
