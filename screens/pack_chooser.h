// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of level packs NOVÁ HRA opens when the player has more than the built-in set: a line
// for each pack (its name, author and number of levels, or why it cannot be played), scrolling
// when they do not all fit, and a last line that opens the level editor. Enter starts a game of
// the highlighted pack, Esc goes back to the menu.
#include <cstdint>

namespace quillox {

struct Shell;
struct PackChoice;
struct ShellState;
class Canvas;

// NOVÁ HRA: the list, on the pack chosen last.
void OpenPackChooser(Shell& shell);
void DrawPackChooser(const PackChoice& packs, const ShellState& state, Canvas& canvas);
void PackChooserKeyDown(Shell& shell, uint16_t key);
// Esc: back to the menu on "NOVÁ HRA".
void LeavePackChooser(Shell& shell);

}  // namespace quillox
