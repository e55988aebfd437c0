// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/temporary_folder.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace quillox {
namespace {

// The signals that would end the program here: one its starter ignores (SIGHUP under nohup, say)
// must stay ignored.
sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
      sigaddset(&set, signal);
    }
  }
  return set;
}

// A signal handler may not remove a folder tree, so the signals are blocked everywhere and a
// thread of its own waits for them, removes the folder and then lets the signal end the program
// as it would have.
void RemoveOnEndingSignals(const std::filesystem::path& folder) {
  const sigset_t set = EndingSignals();
  if (sigisemptyset(&set)) return;
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread([folder, set] {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
  }).detach();
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder " + pattern);
  }
  path_ = pattern;
  RemoveOnEndingSignals(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quillox
