// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/gl_driver_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/common/renderer_memory.h"

namespace quillox {

namespace {

constexpr std::chrono::seconds kAskAfter{2};

// The names Mesa gives its renderers that run on the CPU.
bool IsSoftwareRenderer(std::string_view name) {
  constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                         "Software Rasterizer"};
  for (const std::string_view software : kSoftware) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

// The libraries mapped into this process.
std::set<std::string> MappedLibraries() {
  std::set<std::string> files;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    // Only code: the locale's tables and Mesa's shader cache come and change with no driver.
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
      files.insert(line.substr(path));
    }
  }
  return files;
}

// Asks a hidden window's OpenGL context for its renderer's name, and notes which files OpenGL
// loaded to answer: the driver the answer holds for. Nothing when there is no display to ask.
std::optional<RendererMemory> AskOpenGl() {
  const std::set<std::string> before = MappedLibraries();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::nullopt;
  RendererMemory memory;
  memory.desktop = CurrentDesktop();
  if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
      using GetString = const GLubyte*(APIENTRY*)(GLenum);
      const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
      const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
      if (name) memory.software = IsSoftwareRenderer(reinterpret_cast<const char*>(name));
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
  }
  // Before SDL_Quit, which lets OpenGL's libraries go.
  for (const std::string& file : MappedLibraries()) {
    if (before.contains(file)) continue;
    if (const auto now = DriverFileNow(file)) memory.driverFiles.push_back(*now);
  }
  SDL_Quit();
  return memory;
}

// The child's whole life. It asks once the game has had time to show its first picture, and at
// the lowest priority: loading OpenGL at once, even so, put the first picture off by a sixth. It
// says nothing of what OpenGL may print.
[[noreturn]] void AskAndKeepTheAnswer(const std::filesystem::path& cacheFolder) {
  setpriority(PRIO_PROCESS, 0, 19);
  std::this_thread::sleep_for(kAskAfter);
  const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nothing >= 0) {
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
  }
  if (const auto memory = AskOpenGl()) StoreRendererMemory(cacheFolder, *memory);
  _exit(0);
}

}  // namespace

RendererChoice::RendererChoice() {
  if (SDL_getenv("SDL_RENDER_DRIVER")) return;
  const auto cacheFolder = DefaultCacheFolder();
  std::optional<RendererMemory> kept;
  if (cacheFolder) kept = LoadRendererMemory(*cacheFolder);
  const bool software = !kept || !StillHolds(*kept, CurrentDesktop()) || kept->software;
  if (software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Without a cache folder there is nowhere to keep an answer, so there is no point asking.
  if (cacheFolder) {
    child_ = fork();
    if (child_ == 0) AskAndKeepTheAnswer(*cacheFolder);
  }
}

RendererChoice::~RendererChoice() {
  if (child_ <= 0) return;
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

}  // namespace quillox
