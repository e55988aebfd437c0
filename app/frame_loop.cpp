// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_loop.h"

#include "app/display.h"
#include "app/overlay_texts.h"
#include "core/screen_conditions.h"
#include "core/world.h"

namespace quillox {

void RunFrame(World& world, Display& display, Desktop& desktop, int32_t lagCount) {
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
  desktop.KeepPointer(MouseSteersPlay(world.flags, world.settings.controlDevice));
}

}  // namespace quillox
