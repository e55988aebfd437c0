// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/keys_screen.h"

#include <string>

#include "core/key_bindings.h"
#include "core/key_names.h"
#include "core/layout.h"
#include "core/screen_conditions.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "screens/menu_cursor.h"

namespace quillox {
namespace {

// The five actions, then "VÝCHOZÍ".
constexpr auto kDefaultsLine = static_cast<uint8_t>(kKeyActionCount);
// The defaults line is numbered right after the last action, so each line before it converts
// directly to a KeyAction.
constexpr uint8_t kLines = kDefaultsLine + 1;
// A refusal stays this long at the foot of the screen.
constexpr uint32_t kRefusalMs = 1500;

// Six lines fill the rows from the menu's first line down to the one above "Stiskni ESC...";
// the prompt and the refusals stand in that line's place while they show.
int LineY(int line) {
  return kListTop + kRowPitch * line;
}

// The defaults line must return first, as its number matches no action. An action's line shows its
// key's name, or the waiting mark while it is the one being changed.
std::string Line(const Settings& s, const ShellState& state, int line, InputDevice& keyboard,
                 const Canvas& canvas) {
  if (line == kDefaultsLine) return std::string(canvas.Tr(text::kDefaultKeys));
  const auto action = static_cast<KeyAction>(line);
  const bool awaited = state.awaitingKey && state.menuCursor == line;
  return std::string(canvas.Tr(text::kKeyActionLabels[line])) +
         (awaited ? std::string(text::kAwaitedKey)
                  : KeyName(s.keys.Of(action), keyboard, canvas.Speaking()));
}

// The prompt outranks a refusal, and a refusal outranks the Esc hint. The unsigned difference
// survives the tick counter's wrap: refused at 4294967000 and drawn at 200 gives 496 ms, still
// under 1500.
const Message& FootLine(const ShellState& state, uint32_t nowMs) {
  if (state.awaitingKey) return text::kPressNewKey;
  if (nowMs - state.keyRefusalMs < kRefusalMs) {
    if (state.keyRefusal == ShellState::KeyRefusal::kInUse) return text::kKeyInUse;
    if (state.keyRefusal == ShellState::KeyRefusal::kFixed) return text::kKeyFixed;
  }
  return text::kPressEsc;
}

void Refuse(Shell& shell, ShellState::KeyRefusal why) {
  shell.state.keyRefusal = why;
  // DrawKeysScreen's `nowMs` has to come from this same clock for the difference to mean anything.
  shell.state.keyRefusalMs = shell.clock.Ticks();
}

}  // namespace

// While this holds, the key belongs to TakeNewKey; KeysScreenKeyDown could move the cursor, which
// is the only record of the action being changed.
bool KeysScreenAwaitsKey(const ModeFlags& flags, const ShellState& state) {
  return SettingsTakeKeys(flags) && state.settingsPage == SettingsPage::kKeys && state.awaitingKey;
}

void DrawKeysScreen(const Settings& settings, const ShellState& state, uint32_t nowMs,
                    InputDevice& keyboard, Canvas& canvas) {
  for (int line = 0; line < kLines; ++line)
    canvas.DrawCentred(LineY(line), Line(settings, state, line, keyboard, canvas), kScreenStyle);
  canvas.DrawCentred(kPressEscY, canvas.Tr(FootLine(state, nowMs)), kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  if (cursor < kLines) {
    canvas.DrawCentred(LineY(cursor), Line(settings, state, cursor, keyboard, canvas),
                       kInvertedStyle);
  }
}

void KeysScreenKeyDown(Shell& shell, uint16_t key) {
  uint8_t& cursor = shell.state.menuCursor;
  MoveCursor(cursor, key, kLines);
  if (key != kKeyEnter) return;
  if (cursor == kDefaultsLine) {
    shell.settings.keys = KeyBindings{};
  } else if (cursor < kDefaultsLine) {
    shell.state.awaitingKey = true;
    // Drops an older refusal. Without this, one made at 1000 ms would show again after Enter at
    // 1400 and Esc at 1800, until 2500.
    shell.state.keyRefusal = ShellState::KeyRefusal::kNone;
  }
}

void TakeNewKey(Shell& shell, uint16_t key, uint16_t physicalKey) {
  ShellState& state = shell.state;
  // Must come before the test for a physical key, because a pad's key has none and its cancel
  // would be ignored.
  if (key == kKeyEsc || KeyThePadStandsFor(key) == kKeyEsc) {
    state.awaitingKey = false;
    return;
  }
  if (physicalKey == 0) return;
  // Relies on the cursor still standing on an action, as it did when KeysScreenKeyDown began the
  // wait.
  const auto action = static_cast<KeyAction>(state.menuCursor);
  KeyBindings& keys = shell.settings.keys;
  // Tested ahead of the bindable check, so that a fixed key gets a message and not the silent
  // return below.
  if (IsFixedKey(physicalKey)) {
    Refuse(shell, ShellState::KeyRefusal::kFixed);
  } else if (!IsBindableKey(physicalKey)) {
    return;
  } else if (const auto other = keys.ActionOf(physicalKey); other && *other != action) {
    Refuse(shell, ShellState::KeyRefusal::kInUse);
  } else {
    // Also reached when the player presses the key this action already has, which changes nothing.
    keys.Of(action) = physicalKey;
  }
  // A refusal ends the wait just as a new key does, so another try needs Enter again.
  state.awaitingKey = false;
}

}  // namespace quillox
