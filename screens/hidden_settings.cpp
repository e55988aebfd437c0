#include "screens/hidden_settings.h"

#include <array>
#include <string>

#include "app/center_x.h"
#include "app/fade.h"
#include "app/main_form.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "media/sounds.h"

namespace quillox {
namespace {

struct Line {
  const char* label;  // the number follows the colon directly
  int y;
  int32_t lowest, highest, step;
};
constexpr std::array<Line, 4> kLines = {{
    {"MÍČKY OD ZAČÁTKU:", 104, 0, 100, 1},
    {"SKÓRE OD ZAČÁTKU:", 118, 0, 50000, 500},
    {"ZAČÍT V LEVELU:", 132, 1, 50, 1},
    {"CYKLUS BONUSŮ:", 146, 500, 10000, 100},
}};

int32_t Value(const HiddenSettings& h, int index) {
  switch (index) {
    case 0:
      return h.StartLives;
    case 1:
      return h.StartScore;
    case 2:
      return h.StartLevel;
    default:
      return h.BonusCycle;
  }
}

void SetValue(HiddenSettings& h, int index, int32_t value) {
  switch (index) {
    case 0:
      h.StartLives = value;
      break;
    case 1:
      h.StartScore = value;
      break;
    case 2:
      h.StartLevel = value;
      break;
    default:
      h.BonusCycle = static_cast<uint16_t>(value);
  }
}

std::string Text(const HiddenSettings& h, int index) {
  return kLines[index].label + std::to_string(Value(h, index));
}

}  // namespace

void AddSecretChar(MainForm& form, std::string_view letter) {
  form.hidden.SecretBuffer += letter;
  // The buffer only grows: one wrong letter and the word cannot be made until the next start.
  if (form.hidden.SecretBuffer == kUnlockWord) {
    form.flags.SecretUnlocked = true;
    PlaySound(form, "cinel");
  }
}

void OpenHiddenSettings(MainForm& form) {
  PlaySound(form, "intro");
  FadeTo(form, kBlack, 300);
  form.flags.HelpShown = false;
  form.flags.SecretSettingsShown = true;
  form.shell.MenuCursor = 0;
}

void DrawHiddenSettings(MainForm& form, Canvas& canvas) {
  UseScreenStyle(canvas);
  for (int i = 0; i < 4; ++i) {
    const std::string line = Text(form.hidden, i);
    canvas.TextOut(CenterX(form, line), kLines[i].y, line);
  }
  canvas.TextOut(CenterX(form, "Stiskni ESC..."), 174, "Stiskni ESC...");
  UseInvertedStyle(canvas);
  const uint8_t cursor = form.shell.MenuCursor;
  if (cursor < 4) {
    const std::string line = Text(form.hidden, cursor);
    canvas.TextOut(CenterX(form, line), kLines[cursor].y, line);
  }
}

void HiddenSettingsKeyDown(MainForm& form, uint16_t key) {
  uint8_t& cursor = form.shell.MenuCursor;
  if (cursor < 4) {
    const Line& line = kLines[cursor];
    const int32_t value = Value(form.hidden, cursor);
    // Every value starts on its step grid, so these limits keep it exactly inside its range.
    if (key == kKeyLeft && value > line.lowest) SetValue(form.hidden, cursor, value - line.step);
    if (key == kKeyRight && value < line.highest) SetValue(form.hidden, cursor, value + line.step);
  }
  if (key == kKeyUp) cursor = cursor == 0 ? 3 : cursor - 1;
  if (key == kKeyDown) cursor = cursor == 3 ? 0 : cursor + 1;
}

void LeaveHiddenSettings(MainForm& form) {
  FadeTo(form, kBlack, 300);
  form.flags.SecretSettingsShown = false;
  form.shell.MenuCursor = 0;
}

}  // namespace quillox
