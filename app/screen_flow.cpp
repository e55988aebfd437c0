// SPDX-License-Identifier: GPL-3.0-or-later
// The screen changes the game's shell makes for the screens and rules below it. Screens are not
// objects: each is a combination of the mode flags, and these set them and make the screen's
// picture sprite.
#include "app/fade.h"
#include "app/game.h"
#include "core/sounds.h"
#include "playfield/new_game.h"
#include "screens/help_backdrop.h"
#include "screens/menu_picture.h"

namespace quillox {

void Game::FadeTo(Rgb target, int32_t milliseconds) {
  quillox::FadeTo(display, platform.clock, target, milliseconds);
}

void Game::ShowMenu() {
  ModeFlags& f = world.flags;
  f.helpShown = false;
  StartMusicGuarded(world);
  f.clearPlayfield = true;
  f.settingsShown = false;
  f.menuActive = true;
  f.ballLaunched = false;
  f.demoMode = false;
  f.paused = false;
  world.sprites.Create<MenuPicture>(world);
  world.shell.menuCursor = 0;
}

void Game::ShowHelp() {
  if (world.flags.helpShown) return;
  world.shell.helpPage = 1;
  world.flags.helpShown = true;
  world.sprites.Create<HelpBackdrop>(world);
}

void Game::NewGame() {
  quillox::NewGame(world);
}

void Game::SaveSettings() {
  world.settingsFile.Save(world.settings);
}

}  // namespace quillox
