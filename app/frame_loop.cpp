// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_loop.h"

#include "app/display.h"
#include "app/overlay_texts.h"
#include "app/replay_session.h"
#include "core/play.h"
#include "core/screen_conditions.h"
#include "core/shell.h"
#include "screens/level_editor.h"

namespace quillox {

void RunFrame(Play& play, Shell& shell, Display& display, Desktop& desktop, ReplaySession& replays,
              int32_t lagCount) {
  // A hidden display (the program in the background, a minimised window) skips whole frames:
  // nothing is read, nothing moves, and the time of the skipped events is not carried over.
  if (!display.IsReady()) return;
  play.input.Update();
  if (EditorUp(play.flags)) LevelEditorMouse(shell, play.input.Mouse());
  // The sprites do all of the play here; the logo's closing fades run inside this pass too.
  for (int move = replays.MovesThisFrame(); move > 0; --move) {
    int32_t lag = lagCount;
    if (!replays.BeginMove(lag)) break;
    play.sprites.MoveAll(lag);
    play.sprites.RemoveKilled();
    replays.EndMove(lag);
  }
  play.sprites.PlaceAll(display.FrameImages());
  // The editor's grid is no play field: its pictures lie over the menu's.
  if (EditorUp(play.flags))
    PlaceLevelEditorPictures(shell.editor, play.images, display.FrameImages());
  DrawOverlayTexts(play.flags, play.counters, shell, display.TextCanvas());
  display.ShowFrame();
  desktop.KeepPointer(MouseSteersPlay(play.flags, play.settings.Control()));
}

}  // namespace quillox
