// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages over their backdrop.
#include <cstdint>

namespace quillox {

struct World;
struct ShellState;
class Canvas;

void DrawHelpPage(const ShellState& shell, Canvas& canvas);
// Left and Right turn the page on their release; X on the last page opens the hidden settings
// once they are unlocked.
void HelpKeyUp(World& world, uint16_t key);
// Esc: a fade, then back to the menu with "NÁPOVĚDA" still highlighted.
void LeaveHelp(World& world);

}  // namespace quillox
