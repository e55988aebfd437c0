// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/game_end.h"

#include "core/play.h"
#include "media/text_styles.h"

namespace quillox {

void EndGame(Play& play, bool allLevelsDone) {
  ModeFlags& f = play.flags;
  if (f.demoMode) {
    f.clearPlayfield = true;
    play.flow.ShowMenu();
    return;
  }
  // A test play has no end of its own and no table: the editor it tried comes back.
  if (f.testPlay) {
    play.flow.FadeTo(kBlack, kScreenFadeMs);
    f.clearPlayfield = true;
    play.flow.ShowEditor();
    return;
  }
  if (allLevelsDone) f.gameCompleted = true;
  f.gameOver = true;
  play.sounds.StartMusicGuarded();
  // A game watched again is in its table already, or never was.
  if (f.watchingReplay) return;
  if (play.counters.score >= play.settings.LowestHighScore()) f.nameEntry = true;
}

}  // namespace quillox
