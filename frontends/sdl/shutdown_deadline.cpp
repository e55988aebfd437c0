// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/shutdown_deadline.h"

#include <cstdio>
#include <cstdlib>

namespace quillox {

// A watcher thread sleeps until the destructor sets done_ and joins it; if the limit passes first,
// the watcher ends the process itself.
void ShutdownDeadline::Arm(int exitStatus) {
  if (watcher_) return;
  watcher_.emplace([this, exitStatus] {
    std::unique_lock lock(mutex_);
    if (!over_.wait_for(lock, limit_, [this] { return done_; })) {
      std::fflush(stderr);
      // Skips destructors and exit handlers, which could hang as well.
      std::_Exit(exitStatus);
    }
  });
}

ShutdownDeadline::~ShutdownDeadline() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  over_.notify_one();
  if (watcher_) watcher_->join();
}

}  // namespace quillox
