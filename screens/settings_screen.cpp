// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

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

enum SettingsLine : uint8_t { kControlLine, kSpeedLine, kSoundsLine, kLineCount };

int LineY(int line) {
  return kListTop + kRowPitch * (line + 1);
}

// Quirk: a value without a name (a device number from a hand-edited file, say) shows the label
// alone (docs/quirks.md).
template <class Value>
std::string_view Named(Value value, const std::array<std::string_view, 3>& names) {
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : "";
}

std::string Line(const Settings& s, int line) {
  switch (line) {
    case kControlLine:
      return std::string(text::kControlLabel) +
             std::string(Named(s.controlDevice, text::kControlDevices));
    case kSpeedLine:
      return std::string(text::kSpeedLabel) + std::string(Named(s.gameSpeed, text::kGameSpeeds));
    default:
      return std::string(text::kSoundsLabel) + std::string(s.soundOn ? text::kYes : text::kNo);
  }
}

// The next of the three named values. Quirk: an unnamed one counts up through 255 and wraps to
// 0 (docs/quirks.md).
template <class Value>
Value NextValue(Value value) {
  const auto byte = static_cast<uint8_t>(value);
  return static_cast<Value>(byte == 2 ? 0 : static_cast<uint8_t>(byte + 1));
}

}  // namespace

void DrawSettingsScreen(const Settings& settings, const ShellState& state, Canvas& canvas) {
  for (int line = 0; line < kLineCount; ++line)
    canvas.DrawCentred(LineY(line), Line(settings, line), kScreenStyle);
  canvas.DrawCentred(kPressEscY, text::kPressEsc, kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  if (cursor < kLineCount) {
    canvas.DrawCentred(LineY(cursor), Line(settings, cursor), kInvertedStyle);
  }
}

void SettingsKeyDown(Shell& shell, uint16_t key) {
  uint8_t& cursor = shell.state.menuCursor;
  MoveCursor(cursor, key, kLineCount);
  if (key != kKeyEnter) return;
  // Device and speed take effect when the next game starts; sounds at once.
  Settings& s = shell.settings;
  if (cursor == kControlLine) s.controlDevice = NextValue(s.controlDevice);
  if (cursor == kSpeedLine) s.gameSpeed = NextValue(s.gameSpeed);
  if (cursor == kSoundsLine) shell.sounds.Toggle();
}

void LeaveSettings(Shell& shell) {
  shell.flags.settingsShown = false;
  shell.state.menuCursor = 1;
  shell.flow.SaveSettings();
}

}  // namespace quillox
