// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the window's cost: a program on the game's own path (SDL's window through the
// game's screen, the same pacing and the same sleep before each frame) that has nothing to draw,
// and presents every frame
//   still   the same picture, as a menu that stands still;
//   rows    a picture with 22 rows changed, about what the demo changes;
//   whole   a picture changed all over;
// until its window is closed or it is told to end. scripts/perf sets the game's share of a core
// beside these.
//
//   build/bench/window/quillox_present_floor still|rows|whole
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/sdl/frame_wait.h"
#include "frontends/sdl/sdl_screen.h"
#include "frontends/sdl/sdl_session.h"

namespace {

constexpr int kChangedRows = 22;

enum class Change { kNothing, kRows, kWhole };

std::optional<Change> ChangeNamed(std::string_view name) {
  if (name == "still") return Change::kNothing;
  if (name == "rows") return Change::kRows;
  if (name == "whole") return Change::kWhole;
  return std::nullopt;
}

void ChangePicture(quillox::ScreenPixels& pixels, Change change, int frame) {
  const auto value = static_cast<uint8_t>(frame);
  switch (change) {
    case Change::kNothing:
      break;
    case Change::kRows:
      for (int row = 0; row < kChangedRows; ++row) {
        for (int x = 0; x < quillox::kScreenWidth; ++x)
          pixels[(quillox::kScreenHeight / 2 + row) * quillox::kScreenWidth + x] = value;
      }
      break;
    case Change::kWhole:
      pixels.fill(value);
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Change> change = argc == 2 ? ChangeNamed(argv[1]) : std::nullopt;
  if (!change) {
    std::fprintf(stderr, "usage: %s still|rows|whole\n", argv[0]);
    return 2;
  }
  quillox::SdlSession session;
  quillox::SdlWindowSlot window;
  window.caption = "Quillox floor";
  quillox::SdlClock clock;
  quillox::SdlScreen screen(clock, window, std::nullopt);
  std::string error;
  if (!screen.Open(false, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  quillox::ColorTable palette{};
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<uint8_t>(i);
    palette[i] = {v, v, v, 0};
  }
  quillox::ScreenPixels pixels{};
  bool ended = false;
  const auto handle = [&ended](const SDL_Event& event) {
    ended = ended || event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
  };
  for (int frame = 0; !ended; ++frame) {
    quillox::AwaitNextPicture(clock, screen, handle, [&ended] { return ended; });
    screen.ReleaseNextPicture();
    ChangePicture(pixels, *change, frame);
    screen.Present(pixels, palette);
  }
  return 0;
}
