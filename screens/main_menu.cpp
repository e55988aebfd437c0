// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/main_menu.h"

#include "core/layout.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "screens/high_scores.h"
#include "screens/menu_cursor.h"
#include "screens/pack_chooser.h"

namespace quillox {
namespace {

// The values double as indexes into text::kMenuLines, because the key handler switches on the
// cursor itself; reordering one means reordering the other.
enum MenuChoice : uint8_t { kNewGame, kSettings, kHighScores, kHelp, kDemo, kQuit };
constexpr auto kLines = static_cast<uint8_t>(text::kMenuLines.size());
constexpr uint16_t kKeyEditor = 'E';

int LineY(int line) {
  return kListTop + kRowPitch * line;
}

// Both callers write the demo flag, so a normal game clears one left set by a demo, and it is in
// place before NewGame runs.
void StartPlay(Shell& shell, bool demo) {
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flags.demoMode = demo;
  shell.flow.NewGame();
}

}  // namespace

void DrawMainMenu(const ShellState& state, Canvas& canvas) {
  for (int line = 0; line < kLines; ++line)
    canvas.DrawCentred(LineY(line), canvas.Tr(text::kMenuLines[line]), kScreenStyle);
  const uint8_t cursor = state.menuCursor;
  // The chosen line is drawn a second time, over its plain copy. A cursor past the end, say 6 with
  // six lines, highlights nothing and must not index the table.
  if (cursor < kLines)
    canvas.DrawCentred(LineY(cursor), canvas.Tr(text::kMenuLines[cursor]), kInvertedStyle);
}

bool MainMenuKeyDown(Shell& shell, uint16_t key) {
  // E opens the level editor, unless the letters still go to the secret buffer after the logo
  // (docs/quirks.md).
  if (key == kKeyEditor && !shell.flags.logoShown) {
    shell.flow.FadeTo(kBlack, kScreenFadeMs);
    shell.flow.ShowEditor();
    return true;
  }
  uint8_t& cursor = shell.state.menuCursor;
  // Enter leaves the cursor alone, so the switch below acts on the line that was highlighted.
  MoveCursor(cursor, key, kLines);
  if (key != kKeyEnter) return false;
  switch (cursor) {
    case kNewGame:
      // With packs beside the built-in set the player says which to play, unless the command
      // line named one.
      if (!shell.packs.BuiltInOnly() && !shell.packs.CommandLinePackChosen()) {
        OpenPackChooser(shell);
        return true;
      }
      StartPlay(shell, /*demo=*/false);
      return false;
    case kSettings:
      // The cursor is a reference into shell.state, so this resets menuCursor itself; the switch
      // has already read the choice.
      cursor = 0;
      shell.state.settingsPage = SettingsPage::kFirst;
      shell.flags.settingsShown = true;
      return true;
    case kHighScores:
      ShowHighScores(shell);
      return false;
    case kHelp:
      shell.flow.FadeTo(kBlack, kScreenFadeMs);
      shell.flow.ShowHelp();
      return true;
    case kDemo:
      StartPlay(shell, /*demo=*/true);
      return false;
    case kQuit:
      shell.flow.FadeTo(kBlack, kQuitFadeMs);
      shell.clock.Sleep(kQuitRestMs);
      shell.flow.Quit();
      return true;
    // Enter with the cursor beyond kQuit opens nothing, and the key passes on.
    default:
      return false;
  }
}

}  // namespace quillox
