#include "playfield/game_end.h"

#include "app/main_form.h"
#include "app/screen_flow.h"
#include "media/sounds.h"

namespace quillox {

void EndGame(MainForm& form, bool allLevelsDone) {
  ModeFlags& f = form.flags;
  if (f.DemoMode) {
    f.ClearPlayfield = true;
    ShowMenu(form);
    return;
  }
  if (allLevelsDone) f.GameCompleted = true;
  f.GameOver = true;
  StartMusicGuarded(form);
  if (form.game.Score >= form.settings.HighScorePoints[4]) f.NameEntry = true;
}

void EndBonus(MainForm& form) {
  form.flags.BonusExpired = true;
  form.flags.BonusActive = false;
  form.game.BonusKind = 0;
}

}  // namespace quillox
