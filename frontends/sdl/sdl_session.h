// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's video, joystick and event subsystems for the lifetime of the program, with the renderer
// chosen for the desktop before they start. Sound starts on its own, as the game runs without it.
#include <filesystem>
#include <optional>

#include "frontends/sdl/gl_driver_probe.h"

namespace quillox {

class SdlSession {
 public:
  // Throws std::runtime_error saying why when there is no display to play on.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Once the first picture shows (their start takes a few milliseconds the window must not wait
  // for): the pads, with the mappings of `configFolder` (pad_mappings.h). Pads plugged in before
  // reach the game as pads plugged in now do. Without pads the game plays on.
  void StartPads(const std::optional<std::filesystem::path>& configFolder);

 private:
  RendererChoice renderer_;
  bool padsStarted_ = false;
};

}  // namespace quillox
