#include "platform/sdl/gl_driver_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <array>
#include <string_view>

namespace quillox {

namespace {

// The names Mesa gives its renderers that run on the CPU.
bool IsSoftwareRenderer(std::string_view name) {
  constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                         "Software Rasterizer"};
  for (const std::string_view software : kSoftware) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool OpenGlIsSoftware() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return true;
  bool software = true;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (name) software = IsSoftwareRenderer(reinterpret_cast<const char*>(name));
    SDL_GL_DeleteContext(context);
  }
  // The last OpenGL window gone, SDL unloads the OpenGL library again.
  SDL_DestroyWindow(probe);
  return software;
}

}  // namespace quillox
