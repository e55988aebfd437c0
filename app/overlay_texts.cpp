// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/overlay_texts.h"

#include <string>

#include "core/layout.h"
#include "core/screen_conditions.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "playfield/bonus.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/settings_screen.h"

namespace quillox {
namespace {

std::string Join(const Canvas& canvas, const Message& label, std::string_view value) {
  return std::string(canvas.Tr(label)) + std::string(value);
}

}  // namespace

void DrawOverlayTexts(const ModeFlags& f, const GameCounters& c, const Shell& shell,
                      Canvas& canvas) {
  if (f.helpShown) DrawHelpPage(shell.state, canvas);
  if (MainMenuUp(f)) DrawMainMenu(shell.state, canvas);
  if (SettingsDrawn(f)) {
    DrawSettingsScreen(shell.settings, shell.state, shell.flow.PictureInForce(), canvas);
  }
  if (HiddenSettingsDrawn(f)) DrawHiddenSettings(shell.hidden, shell.state, canvas);

  if (c.bonus.Running() && PlayFieldInView(f)) {
    canvas.DrawCentred(kPlayMessageY + kRowPitch,
                       Join(canvas, text::kBonus, canvas.Tr(EffectsOf(c.bonus).name)), kPlayStyle);
  }
  if (f.demoMode && PlayFieldInView(f))
    canvas.DrawCentred(kPlayMessageY, canvas.Tr(text::kDemo), kPlayStyle);
  // Drawn after "DEMO" at the same place: a paused demo shows only "PAUZA".
  if (f.paused && PlayFieldInView(f))
    canvas.DrawCentred(kPlayMessageY, canvas.Tr(text::kPaused), kPlayStyle);
  if (!f.ballLaunched) {
    if (LevelTextsShown(f)) {
      canvas.DrawCentred(kListTop, Join(canvas, text::kLevel, std::to_string(c.levelNumber)),
                         kPlayStyle);
      canvas.DrawCentred(kListTop + kRowPitch,
                         Join(canvas, text::kBallsLeft, std::to_string(c.lives)), kPlayStyle);
    }
    if (f.gameOver && PlayFieldInView(f))
      canvas.DrawCentred(kHeadingY, canvas.Tr(text::kGameOver), kPlayStyle);
    if (NamePromptShown(f)) DrawNamePrompt(shell.settings, shell.state, canvas);
    // The completion message is drawn over "KONEC HRY" at the same height.
    if (f.gameCompleted && PlayFieldInView(f)) {
      canvas.DrawCentred(kHeadingY, canvas.Tr(text::kGameCompleted), kPlayStyle);
    }
    if (f.highScoresShown && !f.logoShown) DrawHighScoreTable(shell.settings, canvas);
  }
  // Drawn last, so it stays on top of every other play text.
  if (ScoreLineShown(f))
    canvas.DrawCentred(0, Join(canvas, text::kScore, std::to_string(c.score)), kScoreStyle);
}

}  // namespace quillox
