// SPDX-License-Identifier: GPL-3.0-or-later
// The game's key handlers. Every key event runs through the screens' blocks in a fixed order,
// and each block sees the flags as the blocks before it left them.
#include "app/game.h"
#include "core/screen_conditions.h"
#include "media/text_styles.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/settings_screen.h"

namespace quillox {

// The five tests run in this order for the same key press.
void Game::LeaveWithEsc() {
  ModeFlags& f = world.flags;
  if (EscLeavesPlay(f)) {
    FadeTo(kBlack, 300);
    f.clearPlayfield = true;
    ShowMenu();
  }
  if (f.highScoresShown) f.highScoresShown = false;
  if (f.settingsShown) LeaveSettings(world);
  if (f.helpShown) LeaveHelp(world);
  if (f.secretSettingsShown) LeaveHiddenSettings(world);
}

void Game::OnKeyDown(uint16_t key) {
  if (ended_ || key >= kKeyCodeCount) return;
  const ModeFlags& f = world.flags;
  // A key held down as the name entry opens (a Space that launched the last ball, a pad's A)
  // types nothing into it, nor do its auto-repeats, until it has come up.
  if (!f.nameEntry) {
    keysDownBeforeNameEntry_[key] = true;
  } else if (keysDownBeforeNameEntry_[key]) {
    return;
  }
  // A pad spells the name itself; everywhere else it is the keys it stands for.
  if (IsPadKey(key)) {
    if (f.nameEntry) return NameEntryPadKeyDown(world, key);
    key = KeyThePadStandsFor(key);
  }
  if (f.nameEntry) NameEntryKeyDown(world, key);
  if (MainMenuUp(f)) {
    // A line that opens a screen ends the event, so the new screen does not act on this Enter.
    if (MainMenuKeyDown(world, key)) return;
  }
  if (SettingsTakeKeys(f)) SettingsKeyDown(world, key);
  if (HiddenSettingsTakeKeys(f)) HiddenSettingsKeyDown(world, key);
  if (key == kKeyEsc) LeaveWithEsc();
}

void Game::OnKeyUp(uint16_t key) {
  if (ended_ || key >= kKeyCodeCount) return;
  keysDownBeforeNameEntry_[key] = false;
  ModeFlags& f = world.flags;
  if (IsPadKey(key)) {
    if (f.nameEntry) return NameEntryPadKeyUp(world, key);
    key = KeyThePadStandsFor(key);
  }
  if (f.logoShown) {
    if (IsLetterKey(key)) AddSecretChar(world, std::string(1, static_cast<char>(key)));
    if (key == kKeyEsc || key == kKeyEnter || key == kKeySpace) f.logoShown = false;
  }
  // P types a letter during a name entry instead of pausing.
  // Quirk: on the menu it pauses invisibly; the next game or menu entry clears it
  // (docs/quirks.md).
  if (!f.nameEntry && key == kKeyP) f.paused = !f.paused;
  if (f.helpShown) HelpKeyUp(world, key);
  if (f.nameEntry && key == kKeyEnter) FinishNameEntry(world);
}

}  // namespace quillox
