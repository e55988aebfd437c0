#include "app/screen_flow.h"

#include "app/main_form.h"
#include "app/shell_sprites.h"
#include "media/sounds.h"

namespace quillox {

void ShowLogo(MainForm& form) {
  if (form.flags.LogoShown) return;
  form.shell.LogoMs = 0;
  form.shell.LogoSteps = 0;
  form.flags.LogoShown = true;
  form.DirectSprite.Create<VXLogo>(form);
  PlaySound(form, "intro");
}

void ShowMenu(MainForm& form) {
  ModeFlags& f = form.flags;
  f.HelpShown = false;
  StartMusicGuarded(form);
  f.ClearPlayfield = true;
  f.SettingsShown = false;
  f.MenuActive = true;
  f.BallLaunched = false;
  f.DemoMode = false;
  f.Paused = false;
  form.DirectSprite.Create<HMenu>(form);
  form.shell.MenuCursor = 0;
}

void ShowHelp(MainForm& form) {
  if (form.flags.HelpShown) return;
  form.shell.HelpPage = 1;
  form.flags.HelpShown = true;
  form.DirectSprite.Create<Kredity>(form);
}

}  // namespace quillox
