#pragma once
namespace quillox {

class MainForm;

// Sets up a game, or a demo when DemoMode is set: speeds, devices, the starting level, the
// counters, the background and the paddle, which then glides to serve the first ball.
void NewGame(MainForm& form);

}  // namespace quillox
