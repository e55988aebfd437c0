// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "core/layout.h"
#include "core/shell.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/language.h"
#include "media/text_styles.h"
#include "screens/menu_cursor.h"

namespace quillox {
namespace {

// The language line came after the design's three, so their keys and places stay as they were.
enum SettingsLine : uint8_t { kControlLine, kSpeedLine, kSoundsLine, kLanguageLine, kLineCount };

int LineY(int line) {
  return kListTop + kRowPitch * (line + 1);
}

// Quirk: a value without a name (a device number from a hand-edited file, say) shows the label
// alone (docs/quirks.md).
template <class Value>
std::string_view Named(const Canvas& canvas, Value value, const std::array<Message, 3>& names) {
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? canvas.Tr(names[index]) : "";
}

// A language is named in its own words, so that a player who cannot read the one in use finds
// theirs; following the desktop (or a code this program does not speak) is named in the one in
// use.
std::string_view LanguageName(const Canvas& canvas, const std::string& setting) {
  const auto codes = Language::Codes();
  if (std::find(codes.begin(), codes.end(), setting) == codes.end())
    return canvas.Tr(text::kAutomaticLanguage);
  return Language::Named(setting).Tr(text::kOwnLanguageName);
}

std::string Line(const Settings& s, int line, const Canvas& canvas) {
  const auto join = [&](const Message& label, std::string_view value) {
    return std::string(canvas.Tr(label)) + std::string(value);
  };
  switch (line) {
    case kControlLine:
      return join(text::kControlLabel, Named(canvas, s.controlDevice, text::kControlDevices));
    case kSpeedLine:
      return join(text::kSpeedLabel, Named(canvas, s.gameSpeed, text::kGameSpeeds));
    case kSoundsLine:
      return join(text::kSoundsLabel, canvas.Tr(s.soundOn ? text::kYes : text::kNo));
    default:
      return join(text::kLanguageLabel, LanguageName(canvas, s.language));
  }
}

// Following the desktop, then each language the program speaks, and round again. A code it does
// not speak (a newer copy's, or a typing error in the file) goes on to the first language.
std::string NextLanguage(const std::string& setting) {
  const auto codes = Language::Codes();
  if (setting == kFollowTheDesktop) return codes.front();
  const auto at = std::find(codes.begin(), codes.end(), setting);
  if (at == codes.end()) return codes.front();
  return std::next(at) == codes.end() ? std::string(kFollowTheDesktop) : *std::next(at);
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
    canvas.DrawCentred(LineY(line), Line(settings, line, canvas), kScreenStyle);
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  if (cursor < kLineCount) {
    canvas.DrawCentred(LineY(cursor), Line(settings, cursor, canvas), kInvertedStyle);
  }
}

void SettingsKeyDown(Shell& shell, uint16_t key) {
  uint8_t& cursor = shell.state.menuCursor;
  MoveCursor(cursor, key, kLineCount);
  if (key != kKeyEnter) return;
  // Device and speed take effect when the next game starts; sounds and the language at once.
  Settings& s = shell.settings;
  if (cursor == kControlLine) s.controlDevice = NextValue(s.controlDevice);
  if (cursor == kSpeedLine) s.gameSpeed = NextValue(s.gameSpeed);
  if (cursor == kSoundsLine) shell.sounds.Toggle();
  if (cursor == kLanguageLine) s.language = NextLanguage(s.language);
}

void LeaveSettings(Shell& shell) {
  shell.flags.settingsShown = false;
  shell.state.menuCursor = 1;
  shell.flow.SaveSettings();
}

}  // namespace quillox
