// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace quillox {

struct Play;

// Sets up a game, or a demo when the demo flag is set: speeds, devices, the starting level, the
// counters, the background and the paddle, which then glides to serve the first ball.
void NewGame(Play& play);

}  // namespace quillox
