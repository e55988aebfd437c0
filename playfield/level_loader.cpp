#include "playfield/level_loader.h"

#include <string>

#include "app/main_form.h"
#include "playfield/game_end.h"
#include "playfield/kostka.h"

namespace quillox {
namespace {

constexpr double kFirstColumnX = 20;
constexpr double kFirstRowY = 18;
constexpr double kCellWidth = 20;
constexpr double kCellHeight = 15;
constexpr double kRowEndX = 298;  // fourteen columns, X 20 to 280
constexpr uint8_t kBonusLevels = 3;

// Skips start - 1 levels from the top of the text. False when the text ends first.
bool SkipToLevel(MainForm& form, uint8_t start) {
  GameCounters& g = form.game;
  g.LevelLine = 0;
  g.LevelNumber = 1;
  int skipped = 0;
  while (skipped < start - 1) {
    if (g.LevelLine >= form.LevelData.LineCount()) return false;
    if (form.LevelData.Line(g.LevelLine++) == kLevelSeparator) {
      ++g.LevelNumber;
      ++skipped;
    }
  }
  return true;
}

// Reads row lines up to and including the level's separator. False when the text ends before
// the level has made a single brick: there is no level left to play.
bool ReadRows(MainForm& form) {
  GameCounters& g = form.game;
  double x = kFirstColumnX;
  double y = kFirstRowY;
  for (;;) {
    // A text that stops without its separator ends the level at its last line: the loader must
    // not walk on through the empty lines beyond it for ever.
    if (g.LevelLine >= form.LevelData.LineCount()) return g.BricksLeft > 0;
    std::string s(form.LevelData.Line(g.LevelLine));
    // The separator is tested on what is left of the row before every column, so a separator
    // line makes no bricks and ends the level, yet advances like any row.
    do {
      if (s == kLevelSeparator) break;
      if (!s.empty()) s.erase(0, 1);  // the first character of a row is never a column
      AddBrick(form, std::string_view(s).substr(0, 1), x, y);
      x += kCellWidth;
    } while (x < kRowEndX);
    x = kFirstColumnX;
    y += kCellHeight;
    ++g.LevelLine;
    if (s == kLevelSeparator) return true;
  }
}

}  // namespace

void LoadLevel(MainForm& form, uint8_t start) {
  GameCounters& g = form.game;
  ModeFlags& f = form.flags;
  f.BallLaunched = false;
  g.BricksLeft = 0;
  ++g.LevelNumber;
  // A bonus lasts until the third level load after it was granted.
  if (++g.BonusLevelCount >= kBonusLevels) EndBonus(form);

  bool levelFound = start < 2 || SkipToLevel(form, start);
  f.MovingBricks = g.LevelNumber == 30;
  if (levelFound) levelFound = form.LevelData.Line(g.LevelLine) != kEndOfLevels;
  if (levelFound) levelFound = ReadRows(form);
  if (levelFound) return;

  // The end of the level text: the player has finished every level.
  EndGame(form, /*allLevelsDone=*/true);
}

void AddBrick(MainForm& form, std::string_view character, double x, double y) {
  if (character.size() != 1 || character[0] < '1' || character[0] > '9') return;
  Kostka& brick = form.DirectSprite.Create<Kostka>(form, character[0], x, y);
  ++form.game.BricksLeft;
  if (form.flags.MovingBricks) brick.DirectionX = 1;
}

}  // namespace quillox
