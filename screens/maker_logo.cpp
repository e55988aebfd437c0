// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/maker_logo.h"

#include "core/sounds.h"
#include "core/world.h"
#include "media/text_styles.h"

namespace quillox {
namespace {

constexpr int32_t kLogoStepMs = 60;
constexpr uint8_t kLogoSteps = 50;

}  // namespace

MakerLogo::MakerLogo(SpriteEngine& engine, World& world) : Sprite(engine, kRole), world_(world) {
  BindImage(world.images.Find("vxlogo"));
  SetZ(DrawingDepth(kRole));
}

void MakerLogo::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  ShellState& shell = world_.shell;
  shell.logoMs += elapsed;
  // Quirk: one step per frame at most: a long frame does not count several steps
  // (docs/quirks.md).
  if (shell.logoMs >= kLogoStepMs) {
    ++shell.logoSteps;
    shell.logoMs = 0;
  }
  if (world_.flags.logoShown && shell.logoSteps != kLogoSteps) return;
  // The closing sequence runs right here, inside the sprite pass, and blocks the game for it.
  // Quirk: its natural end leaves logoShown set, so letters typed on the menu still count until
  // an Esc, Enter or Space is released (docs/quirks.md).
  Kill();
  world_.flow.FadeTo(kWhite, kLogoFadeMs);
  world_.flow.FadeTo(kBlack, kLogoFadeMs);
  world_.clock.Sleep(kLogoRestMs);
  world_.flow.ShowMenu();
}

void ShowLogo(World& world) {
  if (world.flags.logoShown) return;
  world.shell.logoMs = 0;
  world.shell.logoSteps = 0;
  world.flags.logoShown = true;
  world.sprites.Create<MakerLogo>(world);
  PlaySound(world, Sound::kLogo);
}

}  // namespace quillox
