// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/game_end.h"

#include "core/sounds.h"
#include "core/world.h"

namespace quillox {

void EndGame(World& world, bool allLevelsDone) {
  ModeFlags& f = world.flags;
  if (f.demoMode) {
    f.clearPlayfield = true;
    world.flow.ShowMenu();
    return;
  }
  if (allLevelsDone) f.gameCompleted = true;
  f.gameOver = true;
  StartMusicGuarded(world);
  if (world.counters.score >= world.settings.highScorePoints[4]) f.nameEntry = true;
}

}  // namespace quillox
