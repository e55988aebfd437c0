#include "screens/main_menu.h"

#include <array>

#include "app/center_x.h"
#include "app/fade.h"
#include "app/main_form.h"
#include "app/screen_flow.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "playfield/new_game.h"

namespace quillox {
namespace {

struct MenuLine {
  const char* text;
  int y;
};
constexpr std::array<MenuLine, 6> kLines = {{{"NOVÁ HRA", 90},
                                             {"NASTAVENÍ", 104},
                                             {"NEJLEPŠÍ HRÁČI", 118},
                                             {"NÁPOVĚDA", 132},
                                             {"DEMO", 146},
                                             {"KONEC", 160}}};

enum MenuChoice : uint8_t { kNewGame, kSettings, kHighScores, kHelp, kDemo, kQuit };

void StartPlay(MainForm& form, bool demo) {
  FadeTo(form, kBlack, 300);
  form.flags.DemoMode = demo;
  NewGame(form);
}

}  // namespace

void DrawMainMenu(MainForm& form, Canvas& canvas) {
  UseScreenStyle(canvas);
  for (const MenuLine& line : kLines)
    canvas.TextOut(CenterX(form, line.text), line.y, line.text);
  const uint8_t cursor = form.shell.MenuCursor;
  if (cursor < kLines.size()) {
    UseInvertedStyle(canvas);
    canvas.TextOut(CenterX(form, kLines[cursor].text), kLines[cursor].y, kLines[cursor].text);
  }
}

bool MainMenuKeyDown(MainForm& form, uint16_t key) {
  uint8_t& cursor = form.shell.MenuCursor;
  if (key == kKeyUp) cursor = cursor == 0 ? 5 : cursor - 1;
  if (key == kKeyDown) cursor = cursor == 5 ? 0 : cursor + 1;
  if (key != kKeyEnter) return false;
  switch (cursor) {
    case kNewGame:
      StartPlay(form, /*demo=*/false);
      return false;
    case kSettings:
      cursor = 0;
      form.flags.SettingsShown = true;
      return true;
    case kHighScores:
      form.flags.HighScoresShown = true;
      return false;
    case kHelp:
      FadeTo(form, kBlack, 300);
      ShowHelp(form);
      return true;
    case kDemo:
      StartPlay(form, /*demo=*/true);
      return false;
    case kQuit:
      FadeTo(form, kBlack, 1100);
      form.platform.clock.Sleep(200);
      form.Close();
      return true;
    default:
      return false;
  }
}

}  // namespace quillox
