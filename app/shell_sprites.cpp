#include "app/shell_sprites.h"

#include "app/fade.h"
#include "app/main_form.h"
#include "app/screen_flow.h"

namespace quillox {
namespace {

constexpr int32_t kLogoStepMs = 60;
constexpr uint8_t kLogoSteps = 50;

}  // namespace

VXLogo::VXLogo(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage("vxlogo"));
  SetZ(6);
}

void VXLogo::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  ShellState& shell = form_.shell;
  shell.LogoMs += elapsed;
  // One step per frame at most: a long frame does not count several steps.
  if (shell.LogoMs >= kLogoStepMs) {
    ++shell.LogoSteps;
    shell.LogoMs = 0;
  }
  if (form_.flags.LogoShown && shell.LogoSteps != kLogoSteps) return;
  // The closing sequence runs right here, inside the sprite pass, and blocks the game for it.
  // Its natural end leaves LogoShown set: letters typed on the menu still count until an Esc,
  // Enter or Space is released.
  Kill();
  FadeTo(form_, {255, 255, 255}, 1200);
  FadeTo(form_, {0, 0, 0}, 1200);
  form_.platform.clock.Sleep(1000);
  ShowMenu(form_);
}

HMenu::HMenu(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage("menu"));
  SetZ(5);
}

void HMenu::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (!form_.flags.MenuActive) Kill();
}

Kredity::Kredity(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage("kredity"));
  SetZ(6);
}

void Kredity::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (!form_.flags.HelpShown) Kill();
}

}  // namespace quillox
