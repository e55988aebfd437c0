// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/main_menu.h"

#include "core/layout.h"
#include "core/texts.h"
#include "core/world.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "screens/menu_cursor.h"

namespace quillox {
namespace {

enum MenuChoice : uint8_t { kNewGame, kSettings, kHighScores, kHelp, kDemo, kQuit };
constexpr auto kLines = static_cast<uint8_t>(text::kMenuLines.size());

int LineY(int line) {
  return kListTop + kRowPitch * line;
}

void StartPlay(World& world, bool demo) {
  world.flow.FadeTo(kBlack, kScreenFadeMs);
  world.flags.demoMode = demo;
  world.flow.NewGame();
}

}  // namespace

void DrawMainMenu(const ShellState& shell, Canvas& canvas) {
  for (int line = 0; line < kLines; ++line)
    canvas.DrawCentred(LineY(line), canvas.Tr(text::kMenuLines[line]), kScreenStyle);
  const uint8_t cursor = shell.menuCursor;
  if (cursor < kLines)
    canvas.DrawCentred(LineY(cursor), canvas.Tr(text::kMenuLines[cursor]), kInvertedStyle);
}

bool MainMenuKeyDown(World& world, uint16_t key) {
  uint8_t& cursor = world.shell.menuCursor;
  MoveCursor(cursor, key, kLines);
  if (key != kKeyEnter) return false;
  switch (cursor) {
    case kNewGame:
      StartPlay(world, /*demo=*/false);
      return false;
    case kSettings:
      cursor = 0;
      world.flags.settingsShown = true;
      return true;
    case kHighScores:
      world.flags.highScoresShown = true;
      return false;
    case kHelp:
      world.flow.FadeTo(kBlack, kScreenFadeMs);
      world.flow.ShowHelp();
      return true;
    case kDemo:
      StartPlay(world, /*demo=*/true);
      return false;
    case kQuit:
      world.flow.FadeTo(kBlack, kQuitFadeMs);
      world.clock.Sleep(kQuitRestMs);
      world.flow.Quit();
      return true;
    default:
      return false;
  }
}

}  // namespace quillox
