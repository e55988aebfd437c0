// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden settings screen: the starting conditions of the following games. It is unlocked
// by a word typed on the logo and opened with X on the last help page.
#include <cstdint>
#include <string_view>

namespace quillox {

struct Shell;
struct HiddenSettings;
struct ShellState;
class Canvas;

inline constexpr std::string_view kUnlockWord = "TOVRISKU";

// A letter typed while the logo is up; the whole word unlocks the screen.
void AddSecretChar(Shell& shell, std::string_view letter);
// X on the last help page, once unlocked.
void OpenHiddenSettings(Shell& shell);
void DrawHiddenSettings(const HiddenSettings& hidden, const ShellState& state, Canvas& canvas);
// Up and Down choose a line, Left and Right change its value within its limits; the starting
// level's run up to `lastLevel`, the chosen pack's level count.
void HiddenSettingsKeyDown(HiddenSettings& hidden, ShellState& state, uint16_t key,
                           int32_t lastLevel);
// Esc: back to the menu on "NOVÁ HRA".
void LeaveHiddenSettings(Shell& shell);

}  // namespace quillox
