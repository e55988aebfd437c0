// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings screen over the menu: control device, game speed, sounds and the language.
#include <cstdint>

namespace quillox {

struct Shell;
struct Settings;
struct ShellState;
struct PictureMode;
class Canvas;
class InputDevice;

// `picture`: how the picture is shown now, for the picture's lines; `nowMs` times the keys'
// screen's refusals; `keyboard` names its keys.
void DrawSettingsScreen(const Settings& settings, const ShellState& state,
                        const PictureMode& picture, uint32_t nowMs, InputDevice& keyboard,
                        Canvas& canvas);
// Up and Down choose a line, Enter turns its value to the next one; the picture's lines show the
// new mode at once.
void SettingsKeyDown(Shell& shell, uint16_t key);
// Esc: back to the menu on "NASTAVENÍ", with everything stored, changed or not.
void LeaveSettings(Shell& shell);

}  // namespace quillox
