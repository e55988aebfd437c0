// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/level_loader.h"

#include <string>

#include "core/layout.h"
#include "core/play.h"
#include "media/level_pack.h"
#include "playfield/bonus.h"
#include "playfield/brick.h"
#include "playfield/game_end.h"

namespace quillox {
namespace {

constexpr uint16_t kSlidingLevel = 30;

// Skips start - 1 levels from the top of the text. False when the text ends first.
bool SkipToLevel(Play& play, uint16_t start) {
  GameCounters& c = play.counters;
  c.levelLine = 0;
  c.levelNumber = 1;
  int skipped = 0;
  while (skipped < start - 1) {
    if (c.levelLine >= play.levels.LineCount()) return false;
    if (play.levels.Line(c.levelLine++) == kLevelSeparator) {
      ++c.levelNumber;
      ++skipped;
    }
  }
  return true;
}

// Reads row lines up to and including the level's separator. False when the text ends before
// the level has made a single brick: there is no level left to play.
bool ReadRows(Play& play) {
  GameCounters& c = play.counters;
  double x = kBrickGridLeft;
  double y = kBrickGridTop;
  for (;;) {
    // A text that stops without its separator ends the level at its last line: the loader must
    // not walk on through the empty lines beyond it for ever.
    if (c.levelLine >= play.levels.LineCount()) return c.bricksLeft > 0;
    std::string s(play.levels.Line(c.levelLine));
    // A pack marks each row that slides; the built-in set's level 30 slides whole.
    const bool slidingRow = play.levels.RowMarksSlide() ? !s.empty() && s[0] == kSlidingRowMark
                                                        : play.flags.movingBricks;
    // The separator is tested on what is left of the row before every column, so a separator
    // line makes no bricks and ends the level, yet advances like any row.
    do {
      if (s == kLevelSeparator) break;
      if (!s.empty()) s.erase(0, 1);  // the first character of a row is never a column
      AddBrick(play, std::string_view(s).substr(0, 1), x, y, slidingRow);
      x += kBrickWidth;
    } while (x < kFieldRight);  // fourteen columns, X 20 to 280
    x = kBrickGridLeft;
    y += kBrickHeight;
    ++c.levelLine;
    if (slidingRow) play.flags.movingBricks = true;
    if (s == kLevelSeparator) return true;
  }
}

}  // namespace

void LoadLevel(Play& play, uint16_t start) {
  GameCounters& c = play.counters;
  ModeFlags& f = play.flags;
  f.ballLaunched = false;
  c.bricksLeft = 0;
  ++c.levelNumber;
  CountBonusLevel(c.bonus);

  bool levelFound = start < 2 || SkipToLevel(play, start);
  f.movingBricks = !play.levels.RowMarksSlide() && c.levelNumber == kSlidingLevel;
  if (levelFound) levelFound = play.levels.Line(c.levelLine) != kEndOfLevels;
  if (levelFound) levelFound = ReadRows(play);
  if (levelFound) return;

  // The end of the level text: the player has finished every level.
  EndGame(play, /*allLevelsDone=*/true);
}

void AddBrick(Play& play, std::string_view character, double x, double y, bool sliding) {
  if (character.size() != 1 || character[0] < '1' || character[0] > '9') return;
  Brick& brick = play.sprites.Create<Brick>(play, character[0], x, y);
  ++play.counters.bricksLeft;
  if (sliding) brick.directionX = 1;
}

}  // namespace quillox
