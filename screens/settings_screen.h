// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings screen over the menu: control device, game speed, sounds and the language.
#include <cstdint>

namespace quillox {

struct World;
struct Settings;
struct ShellState;
class Canvas;

void DrawSettingsScreen(const Settings& settings, const ShellState& shell, Canvas& canvas);
void SettingsKeyDown(World& world, uint16_t key);
// Esc: back to the menu on "NASTAVENÍ", with everything stored, changed or not.
void LeaveSettings(World& world);

}  // namespace quillox
