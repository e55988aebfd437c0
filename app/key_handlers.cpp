// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/key_handlers.h"

#include <optional>
#include <string>

#include "core/screen_conditions.h"
#include "core/shell.h"
#include "media/text_styles.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/keys_screen.h"
#include "screens/level_editor.h"
#include "screens/main_menu.h"
#include "screens/pack_chooser.h"
#include "screens/settings_screen.h"

namespace quillox {

// The five tests run in this order for the same key press.
void KeyHandlers::LeaveWithEsc() {
  ModeFlags& f = shell_.flags;
  if (EscLeavesPlay(f)) {
    shell_.flow.FadeTo(kBlack, kScreenFadeMs);
    f.clearPlayfield = true;
    // A test play goes back to the editor it came from.
    if (f.testPlay) {
      shell_.flow.ShowEditor();
    } else {
      shell_.flow.ShowMenu();
    }
  }
  if (f.highScoresShown) f.highScoresShown = false;
  if (f.settingsShown) LeaveSettings(shell_);
  if (f.helpShown) LeaveHelp(shell_);
  if (f.secretSettingsShown) LeaveHiddenSettings(shell_);
  if (f.packChooserShown) LeavePackChooser(shell_);
}

namespace {

// Space, or a pad's A, held runs a replay fast.
bool IsFastForwardKey(uint16_t key) {
  return key == kKeySpace || key == kKeyPadA;
}

}  // namespace

// A replay takes no key of the game it plays: Esc (B, Back) goes back to the table, and the
// fast-forward key runs it fast while held.
void KeyHandlers::WatchingKeyDown(uint16_t key) {
  if (key == kKeyEsc || key == kKeyPadB || key == kKeyPadBack) shell_.flow.LeaveReplay();
  if (IsFastForwardKey(key)) shell_.state.replayFast = true;
}

void KeyHandlers::SwitchSounds() {
  shell_.sounds.ToggleKeepingMusicWish();
  shell_.flow.SaveSettings();
  shell_.state.soundNoticeShown = true;
  shell_.state.soundNoticeMs = shell_.clock.Ticks();
}

void KeyHandlers::OnKeyDown(uint16_t key, uint16_t physicalKey) {
  if (key >= kKeyCodeCount || physicalKey >= kPhysicalKeyCount) return;
  if (physicalKey == kPhysicalLeftCtrl || physicalKey == kPhysicalRightCtrl) ctrlDown_ = true;
  const ModeFlags& f = shell_.flags;
  if (f.watchingReplay) return WatchingKeyDown(key);
  // The editor takes every key, the pad's as they are.
  if (EditorUp(f)) {
    keysTakenByEditor_[key] = true;
    return LevelEditorKeyDown(shell_, key, physicalKey, ctrlDown_);
  }
  // The keys' screen waiting for a key takes the next one whole, Esc and Enter included.
  if (KeysScreenAwaitsKey(f, shell_.state)) {
    takenKey_ = physicalKey;
    return TakeNewKey(shell_, key, physicalKey);
  }
  // A key held down as the name entry opens (a Space that launched the last ball, a pad's A)
  // types nothing into it, nor do its auto-repeats, until it has come up.
  if (!f.nameEntry) {
    keysDownBeforeNameEntry_[key] = true;
  } else if (keysDownBeforeNameEntry_[key]) {
    return;
  }
  // A pad spells the name itself; everywhere else it is the keys it stands for.
  if (IsPadKey(key)) {
    if (f.nameEntry) return NameEntryPadKeyDown(shell_, key);
    key = KeyThePadStandsFor(key);
  }
  if (f.nameEntry) NameEntryKeyDown(shell_, key);
  if (MainMenuUp(f)) {
    // A line that opens a screen ends the event, so the new screen does not act on this Enter.
    if (MainMenuKeyDown(shell_, key)) return;
  }
  if (PackChooserUp(f)) PackChooserKeyDown(shell_, key);
  if (SettingsTakeKeys(f)) SettingsKeyDown(shell_, key);
  if (HiddenSettingsTakeKeys(f)) {
    HiddenSettingsKeyDown(shell_.hidden, shell_.state, key,
                          static_cast<int32_t>(shell_.packs.ChosenLevelCount()));
  }
  if (key == kKeyEsc) LeaveWithEsc();
}

void KeyHandlers::OnKeyUp(uint16_t key, uint16_t physicalKey) {
  if (key >= kKeyCodeCount || physicalKey >= kPhysicalKeyCount) return;
  keysDownBeforeNameEntry_[key] = false;
  if (physicalKey == kPhysicalLeftCtrl || physicalKey == kPhysicalRightCtrl) ctrlDown_ = false;
  if (shell_.flags.watchingReplay) {
    if (IsFastForwardKey(key)) shell_.state.replayFast = false;
    return;
  }
  if (keysTakenByEditor_[key]) {
    keysTakenByEditor_[key] = false;
    return;
  }
  if (physicalKey != 0 && physicalKey == takenKey_) {
    takenKey_ = 0;
    return;
  }
  ModeFlags& f = shell_.flags;
  // The pad's Start pauses whatever key the pause has; the pad has no mute button.
  const std::optional<KeyAction> action =
      key == kKeyPadStart ? KeyAction::kPause : shell_.settings.keys.ActionOf(physicalKey);
  if (IsPadKey(key)) {
    if (f.nameEntry) return NameEntryPadKeyUp(shell_, counters_.score, key);
    key = KeyThePadStandsFor(key);
  }
  // In the editor only the mute key acts on its release, and not while a name is typed.
  if (EditorUp(f)) {
    if (action == KeyAction::kMute && !LevelEditorTakesText(shell_.editor)) SwitchSounds();
    return;
  }
  if (f.logoShown) {
    if (IsLetterKey(key)) AddSecretChar(shell_, std::string(1, static_cast<char>(key)));
    if (key == kKeyEsc || key == kKeyEnter || key == kKeySpace) f.logoShown = false;
  }
  // The pause key (P unless the player chose another) types a letter during a name entry instead
  // of pausing.
  // Quirk: on the menu it pauses invisibly; the next game or menu entry clears it
  // (docs/quirks.md).
  if (!f.nameEntry && action == KeyAction::kPause) f.paused = !f.paused;
  // The mute key types its letter in a name entry too.
  if (!f.nameEntry && action == KeyAction::kMute) SwitchSounds();
  if (f.helpShown) HelpKeyUp(shell_, key);
  if (f.highScoresShown && !f.logoShown) HighScoresKeyUp(shell_, key);
  if (f.nameEntry && key == kKeyEnter) FinishNameEntry(shell_, counters_.score);
}

}  // namespace quillox
