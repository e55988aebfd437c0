// The window's key handlers. Every key event runs through the screens' blocks in a fixed order,
// and each block sees the flags as the blocks before it left them.
#include "app/fade.h"
#include "app/main_form.h"
#include "app/screen_flow.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/settings_screen.h"

namespace quillox {
namespace {

// Esc leaves whatever is up; the five tests run in this order for the same key press.
void LeaveWithEsc(MainForm& form) {
  ModeFlags& f = form.flags;
  if (!f.MenuActive && !f.LogoShown && !f.NameEntry && !f.HelpShown && !f.SecretSettingsShown) {
    FadeTo(form, kBlack, 300);
    f.ClearPlayfield = true;
    ShowMenu(form);
  }
  if (f.HighScoresShown) f.HighScoresShown = false;
  if (f.SettingsShown) LeaveSettings(form);
  if (f.HelpShown) LeaveHelp(form);
  if (f.SecretSettingsShown) LeaveHiddenSettings(form);
}

}  // namespace

void MainForm::FormKeyDown(uint16_t key) {
  if (ended_) return;
  const ModeFlags& f = flags;
  if (f.NameEntry) NameEntryKeyDown(*this, key);
  if (f.MenuActive && !f.HighScoresShown && !f.SettingsShown && !f.HelpShown &&
      !f.SecretSettingsShown) {
    // A line that opens a screen ends the event, so the new screen does not act on this Enter.
    if (MainMenuKeyDown(*this, key)) return;
  }
  if (f.SettingsShown && f.MenuActive && !f.HighScoresShown && !f.HelpShown &&
      !f.SecretSettingsShown) {
    SettingsKeyDown(*this, key);
  }
  if (f.SecretSettingsShown && f.MenuActive && !f.HighScoresShown && !f.SettingsShown &&
      !f.HelpShown) {
    HiddenSettingsKeyDown(*this, key);
  }
  if (key == kKeyEsc) LeaveWithEsc(*this);
}

void MainForm::FormKeyUp(uint16_t key) {
  if (ended_) return;
  ModeFlags& f = flags;
  if (f.LogoShown) {
    if (IsLetterKey(key)) AddSecretChar(*this, std::string(1, static_cast<char>(key)));
    if (key == kKeyEsc || key == kKeyEnter || key == kKeySpace) f.LogoShown = false;
  }
  // P types a letter during a name entry instead of pausing.
  if (!f.NameEntry && key == kKeyP) f.Paused = !f.Paused;
  if (f.HelpShown) HelpKeyUp(*this, key);
  if (f.NameEntry && key == kKeyEnter) FinishNameEntry(*this);
}

}  // namespace quillox
