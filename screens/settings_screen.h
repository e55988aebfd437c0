#pragma once
// The settings screen over the menu: control device, game speed and sounds.
#include <cstdint>

namespace quillox {

class MainForm;
class Canvas;

void DrawSettingsScreen(MainForm& form, Canvas& canvas);
void SettingsKeyDown(MainForm& form, uint16_t key);
// Esc: back to the menu on "NASTAVENÍ", with everything stored, changed or not.
void LeaveSettings(MainForm& form);

}  // namespace quillox
