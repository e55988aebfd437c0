#include "app/overlay_texts.h"

#include <string>

#include "app/center_x.h"
#include "app/main_form.h"
#include "app/text_styles.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/settings_screen.h"

namespace quillox {
namespace {

void DrawCentred(MainForm& form, Canvas& canvas, const std::string& text, int y) {
  canvas.TextOut(CenterX(form, text), y, text);
}

const char* BonusName(uint8_t kind) {
  switch (kind) {
    case 1:
      return "ŠIROKÁ PÁLKA";
    case 2:
      return "SKÓRE X2";
    case 3:
      return "SUPER MÍČEK";
    default:
      return "";
  }
}

}  // namespace

void DrawOverlayTexts(MainForm& form, Canvas& canvas) {
  const ModeFlags& f = form.flags;
  const GameCounters& g = form.game;

  if (f.HelpShown) DrawHelpPage(form, canvas);
  if (f.MenuActive && !f.HighScoresShown && !f.SettingsShown && !f.HelpShown &&
      !f.SecretSettingsShown) {
    DrawMainMenu(form, canvas);
  }
  if (f.SettingsShown && !f.HighScoresShown && !f.SecretSettingsShown) {
    DrawSettingsScreen(form, canvas);
  }
  if (f.SecretSettingsShown && !f.HighScoresShown && !f.SettingsShown) {
    DrawHiddenSettings(form, canvas);
  }

  UsePlayStyle(canvas);
  if (g.BonusKind != 0 && !f.HighScoresShown && !f.MenuActive && !f.LogoShown) {
    DrawCentred(form, canvas, std::string("BONUS: ") + BonusName(g.BonusKind), 44);
  }
  if (f.DemoMode && !f.LogoShown && !f.HighScoresShown && !f.MenuActive) {
    DrawCentred(form, canvas, "DEMO", 30);
  }
  // Drawn after "DEMO" at the same place: a paused demo shows only "PAUZA".
  if (f.Paused && !f.HighScoresShown && !f.LogoShown && !f.MenuActive) {
    DrawCentred(form, canvas, "PAUZA", 30);
  }
  if (!f.BallLaunched) {
    const bool levelShown = !f.GameOver && !f.LogoShown && !f.HighScoresShown && !f.MenuActive;
    if (levelShown) {
      DrawCentred(form, canvas, "LEVEL " + std::to_string(g.LevelNumber), 90);
      DrawCentred(form, canvas, "MÍČKY " + std::to_string(g.Lives), 104);
    }
    if (!levelShown && !f.HighScoresShown && !f.LogoShown && !f.MenuActive) {
      DrawCentred(form, canvas, "KONEC HRY", 62);
    }
    if (!levelShown && f.NameEntry && !f.LogoShown) DrawNamePrompt(form, canvas);
    // The completion message is drawn over "KONEC HRY" at the same height.
    if (f.GameCompleted && !f.HighScoresShown && !f.LogoShown && !f.MenuActive) {
      DrawCentred(form, canvas, "ÚSPĚŠNĚ JSI DOKONČIL HRU QUILLOX!", 62);
    }
    if (f.HighScoresShown && !f.LogoShown) DrawHighScoreTable(form, canvas);
  }
  // Drawn last, so it stays on top of every other play text.
  if (!f.MenuActive && !f.LogoShown) {
    UseScoreStyle(canvas);
    DrawCentred(form, canvas, "SKÓRE: " + std::to_string(g.Score), 0);
  }
}

}  // namespace quillox
