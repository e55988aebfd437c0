// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/new_game.h"

#include <algorithm>

#include "core/play.h"
#include "playfield/background.h"
#include "playfield/bonus.h"
#include "playfield/level_loader.h"
#include "playfield/paddle.h"
#include "playfield/scoring.h"

namespace quillox {
namespace {

// Switches the devices to the player's choice; a value without a name leaves them as they are.
void ApplyControlDevice(InputDevices& input, ControlDevice device) {
  if (static_cast<uint8_t>(device) > static_cast<uint8_t>(ControlDevice::kJoystick)) return;
  input.keyboardEnabled = device == ControlDevice::kKeyboard;
  input.mouseEnabled = device == ControlDevice::kMouse;
  input.joystickEnabled = device == ControlDevice::kJoystick;
}

// The last game's play field normally removes itself on the first frame after the menu comes
// back. A game started before that frame (Enter pressed during the fade that leads to the menu,
// or on the very frame a demo ends) would otherwise play on with the old paddle, ball and bricks
// beside the new ones. New games start from a key handler, between two sprite passes, so the
// old sprites can go at once.
void RemoveOldPlayfield(SpriteEngine& engine) {
  for (const auto& sprite : engine.Sprites()) {
    switch (sprite->Role()) {
      case SpriteRole::kBackground:
      case SpriteRole::kPaddle:
      case SpriteRole::kBall:
      case SpriteRole::kBrick:
        sprite->Kill();
        break;
      case SpriteRole::kMenuPicture:
      case SpriteRole::kHelpBackdrop:
      case SpriteRole::kMakerLogo:
        break;
    }
  }
  engine.RemoveKilled();
}

}  // namespace

void NewGame(Play& play) {
  ModeFlags& f = play.flags;
  GameCounters& c = play.counters;
  const HiddenSettings& hidden = play.settings.Hidden();
  play.sounds.StopMusic();
  RemoveOldPlayfield(play.sprites);
  ApplyControlDevice(play.input, play.settings.Control());
  // A speed without a name keeps the speeds of the last game (docs/quirks.md).
  const auto speed = static_cast<std::size_t>(play.settings.Speed());
  if (speed < kSpeedPresets.size()) {
    c.ballSpeed = kSpeedPresets[speed].ball;
    c.paddleSpeed = kSpeedPresets[speed].paddle;
  }
  c.levelLine = 0;
  c.levelNumber = 0;
  f.gameCompleted = false;
  // The bricks are made here, before clearPlayfield goes off below; nothing moves in between,
  // so they survive.
  // A start beyond a short pack's levels plays its last one.
  const auto lastLevel = static_cast<int32_t>(std::max<std::size_t>(play.levels.LevelCount(), 1));
  LoadLevel(play, static_cast<uint16_t>(std::min(hidden.startLevel, lastLevel)));
  c.lives = hidden.startLives;
  c.score = hidden.startScore;
  c.nextBonusScore = hidden.bonusCycle;
  c.nextLifeScore = kPointsPerSpareBall;
  EndBonus(c.bonus);
  f.ballLaunched = false;
  f.servePending = true;
  // A ball removed by clearPlayfield never counted itself out.
  c.ballsInPlay = 0;
  f.gameOver = false;
  f.paused = false;
  f.clearPlayfield = false;
  f.nameEntry = false;
  AddBackground(play.sprites, play.images, f);
  AddPaddle(play);
  f.menuActive = false;  // the menu picture removes itself on its next step
}

}  // namespace quillox
