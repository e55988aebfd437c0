// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/overlay_texts.h"

#include <string>

#include "core/layout.h"
#include "core/screen_conditions.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/text_styles.h"
#include "media/utf8.h"
#include "playfield/bonus.h"
#include "screens/help_pages.h"
#include "screens/hidden_settings.h"
#include "screens/high_scores.h"
#include "screens/level_editor.h"
#include "screens/main_menu.h"
#include "screens/pack_chooser.h"
#include "screens/settings_screen.h"

namespace quillox {
namespace {

// The mute key's notice stays this long.
constexpr uint32_t kSoundNoticeMs = 1000;
constexpr int kSoundNoticeMargin = 2;

std::string Join(const Canvas& canvas, const Message& label, std::string_view value) {
  return std::string(canvas.Tr(label)) + std::string(value);
}

// "ZVUKY: ANO" or "NE" in the top right corner: above the play field's ceiling, clear of the
// score in the middle, and off the menus' lines.
void DrawSoundNotice(const Shell& shell, Canvas& canvas) {
  const ShellState& state = shell.state;
  if (!state.soundNoticeShown || shell.clock.Ticks() - state.soundNoticeMs >= kSoundNoticeMs)
    return;
  const std::string notice =
      Join(canvas, text::kSoundsLabel, canvas.Tr(shell.settings.soundOn ? text::kYes : text::kNo));
  const int width = kGlyphWidth * static_cast<int>(LetterCount(notice));
  canvas.DrawText(kScreenWidth - kSoundNoticeMargin - width, 0, notice, kPlayStyle);
}

}  // namespace

void DrawOverlayTexts(const ModeFlags& f, const GameCounters& c, const Shell& shell,
                      Canvas& canvas) {
  if (f.helpShown) DrawHelpPage(shell.settings, shell.state, shell.keyboard, canvas);
  if (MainMenuUp(f)) DrawMainMenu(shell.state, canvas);
  if (SettingsDrawn(f)) {
    DrawSettingsScreen(shell.settings, shell.state, shell.flow.PictureInForce(),
                       shell.clock.Ticks(), shell.keyboard, canvas);
  }
  if (HiddenSettingsDrawn(f)) DrawHiddenSettings(shell.hidden, shell.state, canvas);
  if (EditorUp(f)) DrawLevelEditor(shell, canvas);
  if (PackChooserUp(f)) DrawPackChooser(shell.packs, shell.state, canvas);

  if (c.bonus.Running() && PlayFieldInView(f)) {
    canvas.DrawCentred(kPlayMessageY + kRowPitch,
                       Join(canvas, text::kBonus, canvas.Tr(EffectsOf(c.bonus).name)), kPlayStyle);
  }
  if (f.demoMode && PlayFieldInView(f))
    canvas.DrawCentred(kPlayMessageY, canvas.Tr(text::kDemo), kPlayStyle);
  if (f.watchingReplay && PlayFieldInView(f))
    canvas.DrawCentred(kPlayMessageY, canvas.Tr(text::kReplay), kPlayStyle);
  // Drawn after "DEMO" and "REPLAY" at the same place: a paused demo shows only "PAUZA".
  if (f.paused && PlayFieldInView(f))
    canvas.DrawCentred(kPlayMessageY, canvas.Tr(text::kPaused), kPlayStyle);
  if (!f.ballLaunched) {
    if (LevelTextsShown(f)) {
      // A game of a pack says which, above the level's number.
      const PackChoice& packs = shell.packs;
      if (!f.demoMode && packs.chosen != 0 && packs.chosen < packs.packs.size()) {
        canvas.DrawCentred(kListTop - kRowPitch, packs.packs[packs.chosen].info.name, kPlayStyle);
      }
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
    if (f.highScoresShown && !f.logoShown) {
      DrawHighScoreTable(shell.settings, shell.packs, shell.state, canvas);
      DrawReplayNotice(shell.state, shell.clock.Ticks(), canvas);
    }
  }
  // Drawn last, so it stays on top of every other play text.
  if (ScoreLineShown(f))
    canvas.DrawCentred(0, Join(canvas, text::kScore, std::to_string(c.score)), kScoreStyle);
  DrawSoundNotice(shell, canvas);
}

}  // namespace quillox
