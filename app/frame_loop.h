// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame: everything the game does per timer event, in one fixed order.
#include <cstdint>

namespace quillox {

struct Play;
struct Shell;
class Display;
class Desktop;
class ReplaySession;

// One timer event `lagCount` milliseconds after the last: input, the sprites' pass (recorded, or
// a watched replay's frames in its place), the picture and the texts, shown. Nothing while the
// display is not ready.
void RunFrame(Play& play, Shell& shell, Display& display, Desktop& desktop, ReplaySession& replays,
              int32_t lagCount);

}  // namespace quillox
