// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/gl_driver_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>

namespace quillox {

namespace {

// How long the child may take to load OpenGL and answer before it is taken for software.
constexpr int kProbeTimeoutMs = 3000;
constexpr int kProbePollMs = 10;
constexpr int kExitHardware = 0;
constexpr int kExitSoftware = 1;

// The names Mesa gives its renderers that run on the CPU.
bool IsSoftwareRenderer(std::string_view name) {
  constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                         "Software Rasterizer"};
  for (const std::string_view software : kSoftware) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

// Asks a hidden window's OpenGL context for its renderer's name.
bool OpenGlIsSoftware() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return true;
  bool software = true;
  if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
      using GetString = const GLubyte*(APIENTRY*)(GLenum);
      const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
      const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
      if (name) software = IsSoftwareRenderer(reinterpret_cast<const char*>(name));
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
  }
  SDL_Quit();
  return software;
}

// The child's answer; a child that fails, crashes or hangs means software.
bool OpenGlIsSoftwareInAChild() {
  const pid_t child = fork();
  if (child < 0) return true;
  if (child == 0) _exit(OpenGlIsSoftware() ? kExitSoftware : kExitHardware);
  int status = 0;
  for (int waited = 0; waited < kProbeTimeoutMs; waited += kProbePollMs) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return !WIFEXITED(status) || WEXITSTATUS(status) != kExitHardware;
    if (done < 0) return true;
    usleep(kProbePollMs * 1000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return true;
}

}  // namespace

void ChooseRendererForTheDesktop() {
  if (SDL_getenv("SDL_RENDER_DRIVER") || !OpenGlIsSoftwareInAChild()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace quillox
