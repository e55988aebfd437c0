#include "playfield/new_game.h"

#include "app/main_form.h"
#include "media/sounds.h"
#include "playfield/kostka.h"
#include "playfield/level_loader.h"
#include "playfield/micek.h"
#include "playfield/palka.h"
#include "playfield/pozadi.h"

namespace quillox {
namespace {

struct SpeedPreset {
  uint16_t ball, paddle;  // pixels per second
};
constexpr SpeedPreset kSpeeds[] = {{70, 150}, {150, 300}, {300, 600}};

// The last game's play field normally removes itself on the first frame after the menu comes
// back. A game started before that frame (Enter pressed during the fade that leads to the menu,
// or on the very frame a demo ends) would otherwise play on with the old paddle, ball and bricks
// beside the new ones. New games start from a key handler, between two sprite passes, so the
// old sprites can go at once.
void RemoveOldPlayfield(SpriteEngine& engine) {
  for (const auto& sprite : engine.Sprites()) {
    const Sprite* s = sprite.get();
    if (dynamic_cast<const Pozadi*>(s) || dynamic_cast<const Palka*>(s) ||
        dynamic_cast<const Micek*>(s) || dynamic_cast<const Kostka*>(s)) {
      sprite->Kill();
    }
  }
  engine.RemoveKilled();
}

}  // namespace

void NewGame(MainForm& form) {
  ModeFlags& f = form.flags;
  GameCounters& g = form.game;
  StopMusic(form);
  RemoveOldPlayfield(form.DirectSprite);
  ApplyControlDevice(form.DirectInput, form.settings.ControlDevice);
  if (form.settings.GameSpeed < 3) {  // any other value keeps the speeds of the last game
    g.BallSpeed = kSpeeds[form.settings.GameSpeed].ball;
    g.PaddleSpeed = kSpeeds[form.settings.GameSpeed].paddle;
  }
  g.LevelLine = 0;
  g.LevelNumber = 0;
  f.GameCompleted = false;
  // The bricks are made here, before ClearPlayfield goes off below; nothing moves in between,
  // so they survive.
  LoadLevel(form, static_cast<uint8_t>(form.hidden.StartLevel));
  g.Lives = form.hidden.StartLives;
  g.Score = form.hidden.StartScore;
  g.NextBonusScore = form.hidden.BonusCycle;
  g.NextLifeScore = 2000;
  g.BonusKind = 0;
  f.BonusExpired = true;
  f.BonusActive = false;
  f.BallLaunched = false;
  f.ServePending = true;
  // A ball removed by ClearPlayfield never counted itself out.
  g.BallsInPlay = 0;
  f.GameOver = false;
  f.Paused = false;
  f.ClearPlayfield = false;
  f.NameEntry = false;
  AddBackground(form);
  AddPaddle(form);
  f.MenuActive = false;  // the menu picture removes itself on its next step
}

}  // namespace quillox
