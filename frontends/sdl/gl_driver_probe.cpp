// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/gl_driver_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "frontends/common/renderer_memory.h"

namespace quillox {

namespace {

constexpr std::chrono::seconds kAskAfter{2};
constexpr int kLowestPriority = 19;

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

}  // namespace

RendererChoice::RendererChoice() {
  if (SDL_getenv("SDL_RENDER_DRIVER")) return;
  const auto cacheFolder = DefaultCacheFolder();
  // Without a cache folder there is no answer, and nowhere to keep one: nothing is asked.
  if (!cacheFolder) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return;
  }
  const std::optional<RendererMemory> kept = LoadRendererMemory(*cacheFolder);
  if (!kept || !StillHolds(*kept, CurrentDesktop()) || kept->software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  asker_ = std::thread(&RendererChoice::AskLater, this);
}

RendererChoice::~RendererChoice() {
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
    if (asking_ > 0) kill(asking_, SIGKILL);
  }
  ending_.notify_all();
  if (asker_.joinable()) asker_.join();
}

// Asks once the game has had time to show its first picture: even at the lowest priority,
// loading OpenGL beside the start-up put the first picture off by a sixth. The process is a new
// start of the game's own program, spawned rather than forked: by now SDL has threads and a
// connection to the X server, which a forked copy would share.
void RendererChoice::AskLater() {
  std::unique_lock lock(mutex_);
  if (ending_.wait_for(lock, kAskAfter, [this] { return ended_; })) return;
  std::error_code error;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Nothing OpenGL may print reaches the player's terminal.
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string argument(kAskOpenGlArgument);
  char* const arguments[] = {const_cast<char*>(program.c_str()),
                             const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = -1;
  const bool spawned =
      posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  if (!spawned) return;
  asking_ = child;
  lock.unlock();
  // Waits without reaping it, so that its number stays its own while the destructor may kill it.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  lock.lock();
  asking_ = -1;
  waitpid(child, nullptr, 0);
}

int AskOpenGlAndKeepTheAnswer() {
  setpriority(PRIO_PROCESS, 0, kLowestPriority);
  const auto cacheFolder = DefaultCacheFolder();
  if (!cacheFolder) return 1;
  const std::optional<RendererMemory> memory = AskOpenGl();
  if (!memory) return 1;
  StoreRendererMemory(*cacheFolder, *memory);
  return 0;
}

}  // namespace quillox
