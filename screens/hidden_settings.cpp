// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/hidden_settings.h"

#include <array>
#include <string>

#include "core/layout.h"
#include "core/shell.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "screens/menu_cursor.h"

namespace quillox {
namespace {

// Lets the player edit four starting conditions in place, one to a line. The line number ties
// everything together: it picks the limits, the label and the field that Value reads and SetValue
// writes. AddSecretChar sets the flag that the help's key handler checks before it calls
// OpenHiddenSettings. From then on HiddenSettingsKeyDown and DrawHiddenSettings work on the same
// values and on the menu cursor kept in the shell's state.
struct Limits {
  int32_t lowest, highest, step;
};
// The order must match the cases in Value and SetValue and the order of the labels; a fifth entry
// without its own case would read and write the bonus cycle.
constexpr std::array<Limits, 4> kLimits = {{
    {0, 100, 1},        // spare balls
    {0, 50000, 500},    // starting score
    {1, 50, 1},         // starting level (up to the chosen pack's last)
    {500, 10000, 100},  // bonus cycle
}};
constexpr auto kLines = static_cast<uint8_t>(kLimits.size());
constexpr uint8_t kStartLevelLine = 2;

int LineY(int line) {
  return kListTop + kRowPitch * (line + 1);
}

int32_t Value(const HiddenSettings& h, int line) {
  switch (line) {
    case 0:
      return h.startLives;
    case 1:
      return h.startScore;
    case kStartLevelLine:
      return h.startLevel;
    default:
      return h.bonusCycle;
  }
}

// The narrowing cast loses nothing while the bonus cycle keeps to its limit of 10000, well under
// 65535.
void SetValue(HiddenSettings& h, int line, int32_t value) {
  switch (line) {
    case 0:
      h.startLives = value;
      break;
    case 1:
      h.startScore = value;
      break;
    case kStartLevelLine:
      h.startLevel = value;
      break;
    default:
      h.bonusCycle = static_cast<uint16_t>(value);
  }
}

std::string Line(const HiddenSettings& h, int line, const Canvas& canvas) {
  return std::string(canvas.Tr(text::kHiddenSettingLabels[line])) + std::to_string(Value(h, line));
}

}  // namespace

// The whole buffer is compared, so only the letter that completes the word plays the sound; the
// flag then stays set whatever is typed after it.
void AddSecretChar(Shell& shell, std::string_view letter) {
  shell.hidden.secretBuffer += letter;
  // Quirk: the buffer only grows: one wrong letter and the word cannot be made until the next
  // start (docs/quirks.md).
  if (shell.hidden.secretBuffer == kUnlockWord) {
    shell.flags.secretUnlocked = true;
    shell.sounds.Play(Sound::kSecretUnlocked);
  }
}

void OpenHiddenSettings(Shell& shell) {
  shell.sounds.Play(Sound::kHiddenSettingsOpened);
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flags.helpShown = false;
  shell.flags.secretSettingsShown = true;
  // The cursor is shared with other screens, so it must be put on this screen's first line.
  shell.state.menuCursor = 0;
}

void DrawHiddenSettings(const HiddenSettings& hidden, const ShellState& state, Canvas& canvas) {
  for (int line = 0; line < kLines; ++line)
    canvas.DrawCentred(LineY(line), Line(hidden, line, canvas), kScreenStyle);
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  // The chosen line is drawn a second time over its plain copy. The check keeps a cursor past the
  // last line from reaching beyond the labels.
  if (cursor < kLines)
    canvas.DrawCentred(LineY(cursor), Line(hidden, cursor, canvas), kInvertedStyle);
}

void HiddenSettingsKeyDown(HiddenSettings& hidden, ShellState& state, uint16_t key,
                           int32_t lastLevel) {
  uint8_t& cursor = state.menuCursor;
  if (cursor < kLines) {
    Limits limits = kLimits[cursor];
    // Changes a local copy, not the table. If the level is already above a shorter pack's last,
    // say 40 against 10, Right does nothing and Left still goes down to 39.
    if (cursor == kStartLevelLine) limits.highest = lastLevel;
    const int32_t value = Value(hidden, cursor);
    // Every value starts on its step grid, so these limits keep it exactly inside its range.
    if (key == kKeyLeft && value > limits.lowest) {
      SetValue(hidden, cursor, value - limits.step);
    }
    // Only the old value is tested, not the sum: a score of 49500 goes to 50000 and stops, but one
    // off the grid at 49750 would reach 50250.
    if (key == kKeyRight && value < limits.highest) {
      SetValue(hidden, cursor, value + limits.step);
    }
  }
  MoveCursor(cursor, key, kLines);
}

// Nothing is stored or undone here, since each key press has already changed the settings
// themselves.
void LeaveHiddenSettings(Shell& shell) {
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flags.secretSettingsShown = false;
  shell.state.menuCursor = 0;
}

}  // namespace quillox
