// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which way the window's picture goes to the display. On a desktop whose OpenGL is drawn by the
// CPU (Mesa's llvmpipe, softpipe or swrast: virtual machines, virtual X servers, laptops with a
// weak driver) SDL's 3D renderer enlarges the picture in software at a high price; SDL's own
// copy into the window's pixels does the same for a fraction of it.

namespace quillox {

// Before SDL starts: where OpenGL is drawn by the CPU or missing, asks SDL for its software
// renderer over the window's own pixels; on a real GPU leaves SDL its accelerated renderer. A
// renderer chosen in the environment (SDL_RENDER_DRIVER) wins. The question is put to OpenGL in
// a child process, as its libraries, once loaded, never leave a process's memory.
void ChooseRendererForTheDesktop();

}  // namespace quillox
