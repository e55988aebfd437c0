// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings screen over the menu: control device, game speed, sounds and the language.
#include <cstdint>

namespace quillox {

struct Shell;
struct Settings;
struct ShellState;
class Canvas;
class InputDevice;

// `nowMs` times the keys' screen's refusals; `keyboard` names its keys.
void DrawSettingsScreen(const Settings& settings, const ShellState& state, uint32_t nowMs,
                        InputDevice& keyboard, Canvas& canvas);
// Up and Down choose a line, Enter turns its value to the next one.
void SettingsKeyDown(Shell& shell, uint16_t key);
// Esc: back to the menu on "NASTAVENÍ", with everything stored, changed or not.
void LeaveSettings(Shell& shell);

}  // namespace quillox
