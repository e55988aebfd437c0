// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which way the window's picture goes to the display. On a desktop whose OpenGL is drawn by the
// CPU (Mesa's llvmpipe, softpipe or swrast: virtual machines, virtual X servers, laptops with a
// weak driver) SDL's 3D renderer enlarges the picture in software at a high price; SDL's own
// copy into the window's pixels does the same for a fraction of it.
//
// Asking OpenGL takes a quarter of a second (its libraries, and Mesa's LLVM where it runs on the
// CPU), longer than the rest of the start-up, so the game never waits for the answer: it starts
// with the answer kept from an earlier start on this desktop with this driver
// (renderer_memory.h), or, without one, with the window's own pixels, which work everywhere,
// while a child process asks again and keeps its answer for the next start. The question is put
// in a child, as OpenGL's libraries, once loaded, never leave a process's memory.
#include <sys/types.h>

namespace quillox {

class RendererChoice {
 public:
  // Before SDL starts: sets SDL's hints for the renderer and starts the child that asks again. A
  // renderer chosen in the environment (SDL_RENDER_DRIVER) wins, and nothing is asked.
  RendererChoice();
  // A child still asking is stopped: the answer would come too late for this run.
  ~RendererChoice();
  RendererChoice(const RendererChoice&) = delete;
  RendererChoice& operator=(const RendererChoice&) = delete;

 private:
  pid_t child_ = -1;
};

}  // namespace quillox
