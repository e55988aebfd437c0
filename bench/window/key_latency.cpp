// SPDX-License-Identifier: GPL-3.0-or-later
// How long a key takes to reach the screen: with the game in play (keyboard mode, the ball not
// yet launched), presses Right at random moments through XTest and reads the paddle's rows every
// 0.2 ms until they change; Left, unmeasured, brings the paddle back. Prints the median and the
// 90th percentile of the times from the press to the first changed row.
//
//   build/bench/window/quillox_key_latency WINDOW [PRESSES]
//
// WINDOW is the game's X window (as `xdotool search` prints it), which must have the keyboard.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "bench/window/screen_reader.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int kPictureWidth = 320, kPictureHeight = 200;
// The paddle's rows in the game's picture, below the ball that rides on it.
constexpr int kPaddleRow = 174, kPaddleRows = 3;
constexpr auto kReadEvery = std::chrono::microseconds(200);
constexpr Ms kGiveUp{300};
// Both keys are held for the same time, so that the paddle ends about where it began.
constexpr Ms kHold{60};
constexpr Ms kStillFor{60};

class PaddleWatch {
 public:
  PaddleWatch(quillox::bench::ScreenReader& screen, XRectangle rows)
      : screen_(screen), rows_(rows) {}

  void Remember() {
    const auto pixels = screen_.Read(rows_);
    last_.assign(pixels.begin(), pixels.end());
  }
  bool Moved() {
    const auto pixels = screen_.Read(rows_);
    return pixels.size() != last_.size() ||
           std::memcmp(pixels.data(), last_.data(), last_.size() * sizeof(uint32_t)) != 0;
  }
  // Waits until the rows have stood still for a while.
  void AwaitStill() {
    Remember();
    Clock::time_point still = Clock::now();
    while (Clock::now() - still < kStillFor) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (Moved()) {
        Remember();
        still = Clock::now();
      }
    }
  }
  // The time from `pressed` until the rows change, or nothing within kGiveUp.
  std::optional<double> TimeToMove(Clock::time_point pressed) {
    for (Clock::time_point next = pressed; Clock::now() - pressed < kGiveUp;) {
      if (Moved()) return Ms(Clock::now() - pressed).count();
      next += kReadEvery;
      std::this_thread::sleep_until(next);
    }
    return std::nullopt;
  }

 private:
  quillox::bench::ScreenReader& screen_;
  XRectangle rows_;
  std::vector<uint32_t> last_;
};

// The paddle's rows on the screen, wherever the window shows the picture and at whatever factor.
std::optional<XRectangle> PaddleRows(Display* display, Window window, Window root) {
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = 0;
  if (!XGetWindowAttributes(display, window, &attributes) ||
      !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child)) {
    return std::nullopt;
  }
  const int scale = std::min(attributes.width / kPictureWidth, attributes.height / kPictureHeight);
  if (scale < 1) return std::nullopt;
  const int left = x + (attributes.width - kPictureWidth * scale) / 2;
  const int top = y + (attributes.height - kPictureHeight * scale) / 2;
  return XRectangle{static_cast<short>(left), static_cast<short>(top + kPaddleRow * scale),
                    static_cast<unsigned short>(kPictureWidth * scale),
                    static_cast<unsigned short>(kPaddleRows * scale)};
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at =
      static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s WINDOW [PRESSES]\n", argv[0]);
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const int presses = argc == 3 ? std::atoi(argv[2]) : 200;
  quillox::bench::ScreenReader screen;
  if (!screen.Open()) return 2;
  Display* display = screen.display();
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "%s: the X server has no XTEST extension\n", argv[0]);
    return 2;
  }
  const auto rows = PaddleRows(display, window, screen.root());
  if (!rows) {
    std::fprintf(stderr, "%s: no picture in window %s\n", argv[0], argv[1]);
    return 2;
  }
  const KeyCode right = XKeysymToKeycode(display, XK_Right);
  const KeyCode left = XKeysymToKeycode(display, XK_Left);
  const auto press = [display](KeyCode key, bool down) {
    XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
    XFlush(display);
  };

  PaddleWatch paddle(screen, *rows);
  std::mt19937 random(std::random_device{}());
  // Far longer than a frame, so that the presses fall anywhere in it.
  std::uniform_real_distribution<double> pause(50.0, 150.0);
  std::vector<double> times;
  int missed = 0;
  for (int i = 0; i < presses; ++i) {
    for (const KeyCode key : {right, left}) {
      paddle.AwaitStill();
      std::this_thread::sleep_for(Ms(pause(random)));
      paddle.Remember();
      const Clock::time_point pressed = Clock::now();
      press(key, true);
      const std::optional<double> time = paddle.TimeToMove(pressed);
      std::this_thread::sleep_until(pressed + std::chrono::duration_cast<Clock::duration>(kHold));
      press(key, false);
      // Left only brings the paddle back to where Right found it.
      if (key != right) continue;
      if (time) {
        times.push_back(*time);
      } else {
        ++missed;
      }
    }
  }
  if (times.empty()) {
    std::fprintf(stderr, "%s: the paddle never moved (is the game in play, keyboard mode?)\n",
                 argv[0]);
    return 1;
  }
  std::printf("median %.1f ms, 90th percentile %.1f ms (%zu presses, %d without a move)\n",
              Percentile(times, 0.5), Percentile(times, 0.9), times.size(), missed);
  return missed == 0 ? 0 : 1;
}
