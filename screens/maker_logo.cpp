// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/maker_logo.h"

#include "core/shell.h"
#include "media/text_styles.h"
#include "sprites/sprite_engine.h"

namespace quillox {
namespace {

constexpr int32_t kLogoStepMs = 60;
constexpr uint8_t kLogoSteps = 50;

}  // namespace

MakerLogo::MakerLogo(SpriteEngine& engine, const ImageCatalogue& images, Shell& shell)
    : Sprite(engine, kRole), shell_(shell) {
  BindImage(images.Find("vxlogo"));
  SetZ(DrawingDepth(kRole));
}

void MakerLogo::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  ShellState& state = shell_.state;
  state.logoMs += elapsed;
  // Quirk: one step per frame at most: a long frame does not count several steps
  // (docs/quirks.md).
  if (state.logoMs >= kLogoStepMs) {
    ++state.logoSteps;
    state.logoMs = 0;
  }
  if (shell_.flags.logoShown && state.logoSteps != kLogoSteps) return;
  // The closing sequence runs right here, inside the sprite pass, and blocks the game for it.
  // Quirk: its natural end leaves logoShown set, so letters typed on the menu still count until
  // an Esc, Enter or Space is released (docs/quirks.md).
  Kill();
  shell_.flow.FadeTo(kWhite, kLogoFadeMs);
  shell_.flow.FadeTo(kBlack, kLogoFadeMs);
  shell_.clock.Sleep(kLogoRestMs);
  shell_.flow.ShowMenu();
}

void ShowLogo(Shell& shell, SpriteEngine& engine, const ImageCatalogue& images) {
  if (shell.flags.logoShown) return;
  shell.state.logoMs = 0;
  shell.state.logoSteps = 0;
  shell.flags.logoShown = true;
  engine.Create<MakerLogo>(images, shell);
  shell.sounds.Play(Sound::kLogo);
}

}  // namespace quillox
