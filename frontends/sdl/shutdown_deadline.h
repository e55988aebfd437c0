// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Once the game has ended, closing the window, the sound device and SDL must not keep the
// process alive: a sound device that stops answering leaves SDL waiting for it forever (and deaf
// to SIGTERM). Armed with the game's exit status, the deadline ends the process with that status
// if the teardown is not over within its time.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace quillox {

class ShutdownDeadline {
 public:
  explicit ShutdownDeadline(std::chrono::milliseconds limit) : limit_(limit) {}
  // The teardown is over: the process ends the normal way.
  ~ShutdownDeadline();
  ShutdownDeadline(const ShutdownDeadline&) = delete;
  ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

  // The teardown begins now; the process ends with `exitStatus` at the latest after the limit.
  void Arm(int exitStatus);

 private:
  std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable over_;
  bool done_ = false;
  std::optional<std::thread> watcher_;
};

}  // namespace quillox
