#pragma once
// Which way the window's picture goes to the display. On a desktop whose OpenGL is drawn by the
// CPU (Mesa's llvmpipe, softpipe or swrast: virtual machines, virtual X servers, laptops with a
// weak driver) SDL's 3D renderer enlarges the picture in software at a high price; SDL's own
// copy into the window's pixels does the same for a fraction of it.

namespace quillox {

// Whether OpenGL here is drawn by the CPU, or missing. Asks a hidden window's OpenGL context
// for its renderer's name and lets both go again.
bool OpenGlIsSoftware();

}  // namespace quillox
