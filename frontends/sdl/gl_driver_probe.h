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
// (renderer_memory.h), or, without one, with the window's own pixels, which work everywhere.
// Once the game is up, it asks again in a process of its own (`quillox --ask-opengl`), as
// OpenGL's libraries, once loaded, never leave a process's memory, and that process keeps its
// answer for the next start.
#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

namespace quillox {

class RendererChoice {
 public:
  // Before SDL starts: sets SDL's hints for the renderer, and has the question asked again a
  // little later. A renderer chosen in the environment (SDL_RENDER_DRIVER) wins, and nothing is
  // asked.
  RendererChoice();
  // A question still being asked is given up: its answer would come too late for this run.
  ~RendererChoice();
  RendererChoice(const RendererChoice&) = delete;
  RendererChoice& operator=(const RendererChoice&) = delete;

 private:
  void AskLater();

  std::mutex mutex_;
  std::condition_variable ending_;
  bool ended_ = false;
  pid_t asking_ = -1;  // the process asking, until it has ended
  std::thread asker_;
};

// The first argument that makes `quillox` the process that asks: not a player's option.
inline constexpr std::string_view kAskOpenGlArgument = "--ask-opengl";
// That process's whole life: asks OpenGL, keeps the answer in the cache folder, returns the exit
// status.
int AskOpenGlAndKeepTheAnswer();

}  // namespace quillox
