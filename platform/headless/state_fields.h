/*
 * Each function template here walks one state struct and calls the visitor with a field's name and
 * its value, in the order written. The visitor is called repeatedly as the same object, so it can
 * gather results between calls; what it returns is ignored, so it cannot end the walk early.
 * DumpState uses the names as JSON keys, which makes a renamed string a change of the output
 * format.
 */
#pragma once
// The named values of the game's state, group by group, as the simulator shows them and as its
// `run` conditions test them. One list serves both, so they cannot drift apart.
#include "app/main_form.h"

namespace quillox {

// Calls visit(name, value) for each flag.
template <class Visit>
void VisitFlags(const ModeFlags& f, Visit&& visit) {
  // The list is kept by hand: a flag added to ModeFlags stays out of the dump until it gets a line
  // here.
  visit("LogoShown", f.LogoShown);
  visit("MenuActive", f.MenuActive);
  visit("SettingsShown", f.SettingsShown);
  visit("HighScoresShown", f.HighScoresShown);
  visit("HelpShown", f.HelpShown);
  visit("SecretSettingsShown", f.SecretSettingsShown);
  visit("SecretUnlocked", f.SecretUnlocked);
  visit("DemoMode", f.DemoMode);
  visit("BallLaunched", f.BallLaunched);
  visit("ServePending", f.ServePending);
  visit("Paused", f.Paused);
  visit("GameOver", f.GameOver);
  visit("GameCompleted", f.GameCompleted);
  visit("NameEntry", f.NameEntry);
  visit("ClearPlayfield", f.ClearPlayfield);
  visit("MusicPlaying", f.MusicPlaying);
  visit("BonusActive", f.BonusActive);
  visit("BonusExpired", f.BonusExpired);
  visit("MovingBricks", f.MovingBricks);
}

// The group is const, so a visitor can read the counters but not set them through this call.
template <class Visit>
void VisitGame(const GameCounters& g, Visit&& visit) {
  visit("Score", g.Score);
  visit("Lives", g.Lives);
  visit("LevelNumber", g.LevelNumber);
  visit("LevelLine", g.LevelLine);
  visit("BricksLeft", g.BricksLeft);
  visit("BallsInPlay", g.BallsInPlay);
  visit("BonusKind", g.BonusKind);
  visit("BonusLevelCount", g.BonusLevelCount);
  visit("NextBonusScore", g.NextBonusScore);
  visit("NextLifeScore", g.NextLifeScore);
  visit("BallSpeed", g.BallSpeed);
  visit("PaddleSpeed", g.PaddleSpeed);
  visit("PaddleX", g.PaddleX);
  visit("BallX", g.BallX);
  visit("PaddleWidth", g.PaddleWidth);
}

template <class Visit>
void VisitSettings(const Settings& s, Visit&& visit) {
  visit("ControlDevice", s.ControlDevice);
  visit("GameSpeed", s.GameSpeed);
  visit("SoundOn", s.SoundOn);
  // From here on whole members are passed, the high score names and points under one name each, so
  // the visitor must accept their types as well as those of the simple settings.
  visit("PlayerName", s.PlayerName);
  visit("HighScoreNames", s.HighScoreNames);
  visit("HighScorePoints", s.HighScorePoints);
}

template <class Visit>
void VisitHidden(const HiddenSettings& h, Visit&& visit) {
  visit("StartLives", h.StartLives);
  visit("StartScore", h.StartScore);
  visit("StartLevel", h.StartLevel);
  visit("BonusCycle", h.BonusCycle);
  visit("SecretBuffer", h.SecretBuffer);
}

template <class Visit>
void VisitShell(const ShellState& s, Visit&& visit) {
  visit("MenuCursor", s.MenuCursor);
  visit("HelpPage", s.HelpPage);
  visit("LogoMs", s.LogoMs);
  visit("LogoSteps", s.LogoSteps);
}

}  // namespace quillox
