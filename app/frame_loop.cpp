// SPDX-License-Identifier: GPL-3.0-or-later
// The frame: everything the game does per timer event, in this exact order.
#include "app/game.h"
#include "app/overlay_texts.h"
#include "core/screen_conditions.h"

namespace quillox {

void Game::RunFrame(int32_t lagCount) {
  lastLagCount_ = lagCount;
  ++frameCount_;
  // A hidden display (the program in the background, a minimised window) skips whole frames:
  // nothing is read, nothing moves, and the time of the skipped events is not carried over.
  if (!display.IsReady()) return;
  world.input.Update();
  // The sprites do all of the play here; the logo's closing fades run inside this pass too.
  world.sprites.MoveAll(lagCount);
  world.sprites.RemoveKilled();
  world.sprites.PlaceAll(display.FrameImages());
  DrawOverlayTexts(world, display.TextCanvas());
  display.ShowFrame();
  platform.desktop.KeepPointer(MouseSteersPlay(world.flags, world.settings.controlDevice));
}

}  // namespace quillox
