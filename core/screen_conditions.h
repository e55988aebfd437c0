// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which screen is up, read from the mode flags. The key handlers and the text blocks test the
// flags in slightly different ways (the settings screen takes keys only over the menu, but its
// texts are drawn whenever its flag is set, ...); each test is kept exactly as the game has always
// made it, and named here.
#include "core/game_state.h"

namespace quillox {

// The main menu itself, with none of its sub-screens over it: it takes keys and draws its lines.
inline bool MainMenuUp(const ModeFlags& f) {
  return f.menuActive && !f.highScoresShown && !f.settingsShown && !f.helpShown &&
         !f.secretSettingsShown && !f.editorShown && !f.packChooserShown;
}

// The list of level packs, over the menu.
inline bool PackChooserUp(const ModeFlags& f) {
  return f.packChooserShown && f.menuActive;
}

// The level editor, a screen of the menu's: it takes every key while it is up.
inline bool EditorUp(const ModeFlags& f) {
  return f.menuActive && f.editorShown;
}

inline bool SettingsTakeKeys(const ModeFlags& f) {
  return f.settingsShown && f.menuActive && !f.highScoresShown && !f.helpShown &&
         !f.secretSettingsShown;
}
inline bool SettingsDrawn(const ModeFlags& f) {
  return f.settingsShown && !f.highScoresShown && !f.secretSettingsShown;
}

inline bool HiddenSettingsTakeKeys(const ModeFlags& f) {
  return f.secretSettingsShown && f.menuActive && !f.highScoresShown && !f.settingsShown &&
         !f.helpShown;
}
inline bool HiddenSettingsDrawn(const ModeFlags& f) {
  return f.secretSettingsShown && !f.highScoresShown && !f.settingsShown;
}

// Play, a demo or a finished game is on screen with no shell screen over it: the play texts
// ("DEMO", "PAUZA", the bonus, the level, "KONEC HRY") may show.
inline bool PlayFieldInView(const ModeFlags& f) {
  return !f.highScoresShown && !f.logoShown && !f.menuActive;
}

// "LEVEL n" and "MÍČKY n" while the ball waits on the paddle in a game that goes on.
inline bool LevelTextsShown(const ModeFlags& f) {
  return !f.gameOver && PlayFieldInView(f);
}

// The name prompt, whenever a name entry runs and the level texts are not in its place.
inline bool NamePromptShown(const ModeFlags& f) {
  return !LevelTextsShown(f) && f.nameEntry && !f.logoShown;
}

// The score line stays on top of everything but the logo and the menu.
inline bool ScoreLineShown(const ModeFlags& f) {
  return !f.menuActive && !f.logoShown;
}

// A game goes on with the player steering by mouse: the window keeps the pointer to itself.
inline bool MouseSteersPlay(const ModeFlags& f, ControlDevice device) {
  return device == ControlDevice::kMouse && PlayFieldInView(f) && !f.demoMode && !f.gameOver &&
         !f.paused && !f.nameEntry && !f.watchingReplay;
}

// A game the player plays is on screen: not the demo, not a replay, not a finished game, no menu
// or logo.
inline bool GameInPlay(const ModeFlags& f) {
  return !f.menuActive && !f.logoShown && !f.gameOver && !f.demoMode && !f.watchingReplay;
}

// Esc leaves play (a game, a demo, a finished game) for the menu with a fade.
inline bool EscLeavesPlay(const ModeFlags& f) {
  return !f.menuActive && !f.logoShown && !f.nameEntry && !f.helpShown && !f.secretSettingsShown;
}

// The player steers the paddle: no serve glide, no demo, no pause, no name being typed.
inline bool PlayerSteers(const ModeFlags& f) {
  return !f.servePending && !f.demoMode && !f.paused && !f.nameEntry;
}

}  // namespace quillox
