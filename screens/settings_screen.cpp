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
#include "screens/keys_screen.h"
#include "screens/menu_cursor.h"

namespace quillox {
namespace {

// The language line and the way to the second page came after the design's three, so their
// keys and places stay as they were.
enum FirstPageLine : uint8_t {
  kControlLine,
  kSpeedLine,
  kSoundsLine,
  kLanguageLine,
  kFurtherLine,
  kFirstPageLines
};
enum FurtherPageLine : uint8_t {
  kMusicLine,
  kEffectsLine,
  kPictureLine,
  kAspectLine,
  kKeysLine,
  kFurtherPageLines
};

uint8_t LineCount(SettingsPage page) {
  if (page == SettingsPage::kFirst) return kFirstPageLines;
  return kFurtherPageLines;
}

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

std::string Join(const Canvas& canvas, const Message& label, std::string_view value) {
  return std::string(canvas.Tr(label)) + std::string(value);
}

std::string FirstPageText(const Settings& s, int line, const Canvas& canvas) {
  switch (line) {
    case kControlLine:
      return Join(canvas, text::kControlLabel,
                  Named(canvas, s.controlDevice, text::kControlDevices));
    case kSpeedLine:
      return Join(canvas, text::kSpeedLabel, Named(canvas, s.gameSpeed, text::kGameSpeeds));
    case kSoundsLine:
      return Join(canvas, text::kSoundsLabel, canvas.Tr(s.soundOn ? text::kYes : text::kNo));
    case kLanguageLine:
      return Join(canvas, text::kLanguageLabel, LanguageName(canvas, s.language));
    default:
      return std::string(canvas.Tr(text::kFurtherSettings));
  }
}

// The picture's lines show how the picture is shown now, which the command line or Alt+Enter may
// have made other than the settings' choice.
std::string FurtherPageText(const Settings& s, const PictureMode& picture, int line,
                            const Canvas& canvas) {
  switch (line) {
    case kMusicLine:
      return Join(canvas, text::kMusicVolumeLabel, std::to_string(s.musicVolume));
    case kEffectsLine:
      return Join(canvas, text::kEffectsVolumeLabel, std::to_string(s.effectsVolume));
    case kPictureLine:
      return Join(canvas, text::kPictureLabel, canvas.Tr(text::kPictureModes[picture.fullScreen]));
    case kAspectLine:
      return Join(canvas, text::kAspectLabel, text::kAspects[static_cast<int>(picture.aspect)]);
    default:
      return std::string(canvas.Tr(text::kKeysLine));
  }
}

std::string Line(const Settings& s, const PictureMode& picture, SettingsPage page, int line,
                 const Canvas& canvas) {
  return page == SettingsPage::kFirst ? FirstPageText(s, line, canvas)
                                      : FurtherPageText(s, picture, line, canvas);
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

void FirstPageKeyDown(Shell& shell, uint8_t& cursor) {
  // Device and speed take effect when the next game starts; sounds and the language at once.
  Settings& s = shell.settings;
  if (cursor == kControlLine) s.controlDevice = NextValue(s.controlDevice);
  if (cursor == kSpeedLine) s.gameSpeed = NextValue(s.gameSpeed);
  if (cursor == kSoundsLine) shell.sounds.Toggle();
  if (cursor == kLanguageLine) s.language = NextLanguage(s.language);
  if (cursor == kFurtherLine) {
    shell.state.settingsPage = SettingsPage::kFurther;
    cursor = 0;
  }
}

// A volume steps up with Enter (round from the loudest to silence) and Right, down with Left.
void StepVolume(uint8_t& volume, uint16_t key) {
  if (key == kKeyEnter) volume = volume >= kFullVolume ? 0 : volume + 1;
  if (key == kKeyRight && volume < kFullVolume) ++volume;
  if (key == kKeyLeft && volume > 0) --volume;
}

void FurtherPageKeyDown(Shell& shell, uint8_t cursor, uint16_t key) {
  Settings& s = shell.settings;
  if (cursor == kMusicLine) StepVolume(s.musicVolume, key);
  if (cursor == kEffectsLine) StepVolume(s.effectsVolume, key);
  // Heard at once, while the player is still on the page: the music plays there already, and an
  // effect sounds at the effects' new volume.
  if (cursor == kMusicLine || cursor == kEffectsLine)
    shell.sounds.SetVolumes(s.musicVolume, s.effectsVolume);
  if (cursor == kEffectsLine && (key == kKeyEnter || key == kKeyLeft || key == kKeyRight))
    shell.sounds.Play(Sound::kEffectsVolumeStepped);
  if (key != kKeyEnter) return;
  if (cursor == kKeysLine) {
    shell.state.settingsPage = SettingsPage::kKeys;
    shell.state.menuCursor = 0;
    return;
  }
  if (cursor != kPictureLine && cursor != kAspectLine) return;
  // The other mode of the one shown, shown at once and kept for the next start.
  PictureMode picture = shell.flow.PictureInForce();
  if (cursor == kPictureLine) {
    picture.fullScreen = !picture.fullScreen;
    s.fullScreen = picture.fullScreen;
  } else {
    picture.aspect = picture.aspect == PictureAspect::kSquarePixels ? PictureAspect::kFourThree
                                                                    : PictureAspect::kSquarePixels;
    s.aspect = picture.aspect;
  }
  shell.flow.ShowPicture(picture);
}

}  // namespace

void DrawSettingsScreen(const Settings& settings, const ShellState& state,
                        const PictureMode& picture, uint32_t nowMs, InputDevice& keyboard,
                        Canvas& canvas) {
  const SettingsPage page = state.settingsPage;
  if (page == SettingsPage::kKeys) return DrawKeysScreen(settings, state, nowMs, keyboard, canvas);
  for (int line = 0; line < LineCount(page); ++line)
    canvas.DrawCentred(LineY(line), Line(settings, picture, page, line, canvas), kScreenStyle);
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  if (cursor < LineCount(page)) {
    canvas.DrawCentred(LineY(cursor), Line(settings, picture, page, cursor, canvas),
                       kInvertedStyle);
  }
}

void SettingsKeyDown(Shell& shell, uint16_t key) {
  uint8_t& cursor = shell.state.menuCursor;
  const SettingsPage page = shell.state.settingsPage;
  if (page == SettingsPage::kKeys) return KeysScreenKeyDown(shell, key);
  MoveCursor(cursor, key, LineCount(page));
  if (page == SettingsPage::kFurther) return FurtherPageKeyDown(shell, cursor, key);
  if (key == kKeyEnter) FirstPageKeyDown(shell, cursor);
}

void LeaveSettings(Shell& shell) {
  // Esc on the keys' screen goes back to the second page, onto the line that opened it.
  if (shell.state.settingsPage == SettingsPage::kKeys) {
    shell.state.settingsPage = SettingsPage::kFurther;
    shell.state.menuCursor = kKeysLine;
    return;
  }
  // Esc on the second page goes back to the first, onto the line that opened it.
  if (shell.state.settingsPage != SettingsPage::kFirst) {
    shell.state.settingsPage = SettingsPage::kFirst;
    shell.state.menuCursor = kFurtherLine;
    return;
  }
  shell.flags.settingsShown = false;
  shell.state.menuCursor = 1;
  shell.flow.SaveSettings();
}

}  // namespace quillox
