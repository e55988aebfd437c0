// The frame: everything the game does per timer event, in this exact order.
#include "app/main_form.h"
#include "app/overlay_texts.h"

namespace quillox {

void MainForm::TimerTimer(int32_t lagCount) {
  lastLagCount_ = lagCount;
  ++timerEvents_;
  // A hidden full screen skips whole frames: nothing is read, nothing moves, and the time of the
  // skipped events is not carried over.
  if (!DirectDraw.DisplayReady()) return;
  DirectInput.UpdateInput();
  // The sprites do all of the play here; the logo's closing fades run inside this pass too.
  DirectSprite.MoveAll(lagCount);
  DirectSprite.RemoveKilled();
  DirectDraw.FillSurface(0);
  DirectSprite.DrawAll();
  Canvas& canvas = DirectDraw.SurfaceCanvas();
  DrawOverlayTexts(*this, canvas);
  DirectDraw.ReleaseCanvas();
  DirectDraw.Present();
}

}  // namespace quillox
