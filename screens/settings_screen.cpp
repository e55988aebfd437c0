#include "screens/settings_screen.h"

#include <array>
#include <string>

#include "app/center_x.h"
#include "app/main_form.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "media/sounds.h"
#include "screens/settings_values.h"

namespace quillox {
namespace {

constexpr std::array<int, 3> kLineY = {104, 118, 132};

// A value without a name (say a device number from a hand-edited file) shows the label alone.
const char* Named(uint8_t value, std::array<const char*, 3> names) {
  return value < names.size() ? names[value] : "";
}

std::string Line(const Settings& s, int index) {
  switch (index) {
    case 0:
      return std::string("OVLÁDÁNÍ: ") +
             Named(s.ControlDevice, {"KLÁVESNICE", "MYŠKA", "JOYSTICK"});
    case 1:
      return std::string("RYCHLOST HRY: ") + Named(s.GameSpeed, {"POMALÁ", "NORMÁLNÍ", "RYCHLÁ"});
    default:
      return std::string("ZVUKY: ") + (s.SoundOn ? "ANO" : "NE");
  }
}

// The next of the three named values; an unnamed one counts up through 255 and wraps to 0.
uint8_t NextValue(uint8_t value) {
  return value == 2 ? 0 : static_cast<uint8_t>(value + 1);
}

void ToggleSounds(MainForm& form) {
  Settings& s = form.settings;
  if (s.SoundOn) {
    form.flags.MusicPlaying = false;
    s.SoundOn = false;
    form.DirectWave.Stop(form.DirectWave.FindWave("hudba"));
  } else {
    s.SoundOn = true;
    PlaySound(form, "hudba");  // from its beginning
    form.flags.MusicPlaying = true;
  }
}

}  // namespace

void DrawSettingsScreen(MainForm& form, Canvas& canvas) {
  UseScreenStyle(canvas);
  for (int i = 0; i < 3; ++i) {
    const std::string line = Line(form.settings, i);
    canvas.TextOut(CenterX(form, line), kLineY[i], line);
  }
  canvas.TextOut(CenterX(form, "Stiskni ESC..."), 174, "Stiskni ESC...");
  UseInvertedStyle(canvas);
  const uint8_t cursor = form.shell.MenuCursor;
  if (cursor < 3) {
    const std::string line = Line(form.settings, cursor);
    canvas.TextOut(CenterX(form, line), kLineY[cursor], line);
  }
}

void SettingsKeyDown(MainForm& form, uint16_t key) {
  uint8_t& cursor = form.shell.MenuCursor;
  if (key == kKeyUp) cursor = cursor == 0 ? 2 : cursor - 1;
  if (key == kKeyDown) cursor = cursor == 2 ? 0 : cursor + 1;
  if (key != kKeyEnter) return;
  // Device and speed take effect when the next game starts; sounds at once.
  if (cursor == 0) form.settings.ControlDevice = NextValue(form.settings.ControlDevice);
  if (cursor == 1) form.settings.GameSpeed = NextValue(form.settings.GameSpeed);
  if (cursor == 2) ToggleSounds(form);
}

void LeaveSettings(MainForm& form) {
  form.flags.SettingsShown = false;
  form.shell.MenuCursor = 1;
  if (form.RegistryStore) SaveSettings(*form.RegistryStore, form.settings);
}

}  // namespace quillox
