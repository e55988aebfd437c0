// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: six centred lines under the title picture, one highlighted.
#include <cstdint>

namespace quillox {

struct Shell;
struct ShellState;
class Canvas;

void DrawMainMenu(const ShellState& state, Canvas& canvas);
// A key-down on the menu. Returns true when the key event must go no further: the line chosen
// opened a screen that must not act on the same Enter, or the program closed.
bool MainMenuKeyDown(Shell& shell, uint16_t key);

}  // namespace quillox
