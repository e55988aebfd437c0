// SPDX-License-Identifier: GPL-3.0-or-later
// How long a program takes from its start to its first picture: starts PROGRAM on the X display
// and prints the milliseconds until the screen first shows a pixel that is neither black nor
// white (an empty window, a cleared picture and the bare X server's background are only those),
// then ends the program.
//
//   build/bench/window/quillox_first_picture [--blank-drawings] PROGRAM [ARGUMENT]...
//
// With --blank-drawings it also prints, after the milliseconds, how many drawings showed nothing
// but black and white before that one: a window's black picture before its first one, say.
//
// The screen is not read over and over, which would take the processor from the program being
// measured: the X server reports every rectangle drawn on it (the DAMAGE extension), each report
// is timed as it arrives, and only those rectangles are read, through shared memory.
#include "bench/window/screen_reader.h"

#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGiveUpMs = 20000;
constexpr int kLongestEndMs = 3000;

struct Drawn {
  XRectangle area;
  double ms;  // when the report arrived
};

// Ends the program: politely first, as a player closing it would, then for certain.
void End(pid_t child) {
  kill(child, SIGTERM);
  for (int waited = 0; waited < kLongestEndMs; waited += 10) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

pid_t Start(char** argv) {
  const pid_t child = fork();
  if (child != 0) return child;
  // Only the milliseconds go to this tool's output.
  const int nothing = open("/dev/null", O_WRONLY);
  if (nothing >= 0) dup2(nothing, STDOUT_FILENO);
  execvp(argv[0], argv);
  std::perror(argv[0]);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  const bool countBlank = argc > 1 && std::string_view(argv[1]) == "--blank-drawings";
  char** program = argv + (countBlank ? 2 : 1);
  if (*program == nullptr) {
    std::fprintf(stderr, "usage: %s [--blank-drawings] PROGRAM [ARGUMENT]...\n", argv[0]);
    return 2;
  }
  quillox::bench::ScreenReader screen;
  if (!screen.Open()) return 2;
  Display* display = screen.display();
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
    return 2;
  }
  // Drawing in any window reaches the screen, and so the root window's damage.
  XDamageCreate(display, screen.root(), XDamageReportRawRectangles);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const auto elapsedMs = [&start] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const pid_t child = Start(program);
  if (child < 0) return 2;

  std::deque<Drawn> drawn;
  int blank = 0;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (elapsedMs() < kGiveUpMs && waitpid(child, nullptr, WNOHANG) != child) {
    // Every report that has come is timed before any rectangle is read.
    const double now = elapsedMs();
    for (int n = XEventsQueued(display, QueuedAfterReading); n > 0; --n) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damageEvent + XDamageNotify) continue;
      drawn.push_back({reinterpret_cast<const XDamageNotifyEvent&>(event).area, now});
    }
    if (drawn.empty()) {
      poll(&connection, 1, 100);
      continue;
    }
    const Drawn next = drawn.front();
    drawn.pop_front();
    if (screen.ShowsContent(next.area)) {
      if (countBlank) {
        std::printf("%.1f %d\n", next.ms, blank);
      } else {
        std::printf("%.1f\n", next.ms);
      }
      End(child);
      return 0;
    }
    // The whole screen redrawn is the desktop's doing (as the damage's first report), not a
    // program's drawing.
    const bool wholeScreen = next.area.x == 0 && next.area.y == 0 &&
                             next.area.width == DisplayWidth(display, DefaultScreen(display)) &&
                             next.area.height == DisplayHeight(display, DefaultScreen(display));
    if (!wholeScreen) ++blank;
  }
  std::fprintf(stderr, "%s: %s showed no picture\n", argv[0], program[0]);
  End(child);
  return 1;
}
