// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages over their backdrop.
#include <cstdint>

namespace quillox {

struct Shell;
struct Settings;
struct ShellState;
class Canvas;
class InputDevice;

// The page's keys are the player's own where they differ from the game's.
void DrawHelpPage(const Settings& settings, const ShellState& state, InputDevice& keyboard,
                  Canvas& canvas);
// Left and Right turn the page on their release; X on the last page opens the hidden settings
// once they are unlocked.
void HelpKeyUp(Shell& shell, uint16_t key);
// Esc: a fade, then back to the menu with "NÁPOVĚDA" still highlighted.
void LeaveHelp(Shell& shell);

}  // namespace quillox
