// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named values of the game's state, group by group, as the simulator shows them and as its
// `run` conditions test them. One list serves both, so they cannot drift apart. The names are
// the ones the simulator's scripts and dumps have always used.
#include "core/game_state.h"

namespace quillox {

// Calls visit(name, value) for each flag. The bonus's two flags are read from its phase.
template <class Visit>
void VisitFlags(const ModeFlags& f, const BonusState& bonus, Visit&& visit) {
  visit("LogoShown", f.logoShown);
  visit("MenuActive", f.menuActive);
  visit("SettingsShown", f.settingsShown);
  visit("HighScoresShown", f.highScoresShown);
  visit("HelpShown", f.helpShown);
  visit("SecretSettingsShown", f.secretSettingsShown);
  visit("SecretUnlocked", f.secretUnlocked);
  visit("PackChooserShown", f.packChooserShown);
  visit("DemoMode", f.demoMode);
  visit("BallLaunched", f.ballLaunched);
  visit("ServePending", f.servePending);
  visit("Paused", f.paused);
  visit("GameOver", f.gameOver);
  visit("GameCompleted", f.gameCompleted);
  visit("NameEntry", f.nameEntry);
  visit("ClearPlayfield", f.clearPlayfield);
  visit("MusicPlaying", f.musicPlaying);
  visit("BonusActive", bonus.phase == BonusPhase::kRunning);
  visit("BonusExpired", bonus.phase == BonusPhase::kEnded);
  visit("MovingBricks", f.movingBricks);
  visit("EditorShown", f.editorShown);
  visit("TestPlay", f.testPlay);
  visit("WatchingReplay", f.watchingReplay);
}

template <class Visit>
void VisitGame(const GameCounters& g, Visit&& visit) {
  visit("Score", g.score);
  visit("Lives", g.lives);
  visit("LevelNumber", g.levelNumber);
  visit("LevelLine", g.levelLine);
  visit("BricksLeft", g.bricksLeft);
  visit("BallsInPlay", g.ballsInPlay);
  visit("BonusKind", g.bonus.kind);
  visit("BonusLevelCount", g.bonus.levelCount);
  visit("NextBonusScore", g.nextBonusScore);
  visit("NextLifeScore", g.nextLifeScore);
  visit("BallSpeed", g.ballSpeed);
  visit("PaddleSpeed", g.paddleSpeed);
  visit("PaddleX", g.paddleX);
  visit("BallX", g.ballX);
  visit("PaddleWidth", g.paddleWidth);
}

template <class Visit>
void VisitSettings(const Settings& s, Visit&& visit) {
  visit("ControlDevice", s.controlDevice);
  visit("GameSpeed", s.gameSpeed);
  visit("SoundOn", s.soundOn);
  visit("PlayerName", s.playerName);
  visit("HighScoreNames", s.highScoreNames);
  visit("HighScorePoints", s.highScorePoints);
  // Every other pack's table by the pack's name: {"Names": [...], "Points": [...]}.
  visit("PackTables", s.packTables);
  visit("Language", s.language);
  visit("MusicVolume", s.musicVolume);
  visit("EffectsVolume", s.effectsVolume);
  visit("FullScreen", s.fullScreen);
  visit("Aspect", s.aspect);
  // The player's keys by action (left, right, launch, pause, mute), as physical keys.
  visit("Keys", s.keys.keys);
}

template <class Visit>
void VisitHidden(const HiddenSettings& h, Visit&& visit) {
  visit("StartLives", h.startLives);
  visit("StartScore", h.startScore);
  visit("StartLevel", h.startLevel);
  visit("BonusCycle", h.bonusCycle);
  visit("SecretBuffer", h.secretBuffer);
}

template <class Visit>
void VisitShell(const ShellState& s, Visit&& visit) {
  visit("MenuCursor", s.menuCursor);
  visit("PackCursor", s.packCursor);
  visit("SettingsPage", s.settingsPage);
  visit("HelpPage", s.helpPage);
  visit("LogoMs", s.logoMs);
  visit("LogoSteps", s.logoSteps);
  visit("NameLetter", std::string(1, s.nameLetter));
  visit("AwaitingKey", s.awaitingKey);
  // The high-score screen's pack: its place in the list of packs, 0 the built-in set.
  visit("TablePack", s.tablePack);
  // The table's row chosen to watch again, -1 for none; the notice that it cannot be; fast forward.
  visit("TableRow", s.tableRow);
  visit("ReplayRefused", s.replayRefused);
  visit("ReplayFast", s.replayFast);
}

}  // namespace quillox
