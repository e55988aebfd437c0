#pragma once
// Every piece of shared state of the game, in one place, grouped by how long it lives. Sprites
// never point at one another: what they share goes through these.
#include <array>
#include <cstdint>
#include <string>

namespace quillox {

// Screen lifetime: which screen is up is the combination of these flags.
struct ModeFlags {
  bool LogoShown = false;  // the logo is up, or ended by itself and no Esc/Enter/Space was released
  bool MenuActive = false;           // the main menu or one of its sub-screens is up
  bool SettingsShown = false;        // settings screen over the menu
  bool HighScoresShown = false;      // high-score table over the menu
  bool HelpShown = false;            // help pages over the menu
  bool SecretSettingsShown = false;  // hidden settings screen over the menu
  bool SecretUnlocked = false;       // the hidden settings screen may be opened
  bool DemoMode = false;             // the computer plays
  bool BallLaunched = false;         // the ball flies (false: it rides on the paddle)
  bool ServePending = false;         // the paddle glides to the centre before serving
  bool Paused = false;               // play is frozen
  bool GameOver = false;             // the current game has ended
  bool GameCompleted = false;        // the end of the level text was reached
  bool NameEntry = false;            // the player types a name for the high-score table
  bool ClearPlayfield = false;       // every play-field sprite removes itself on its next step
  bool MusicPlaying = false;         // "hudba" has been asked to play (even with sounds off)
  bool BonusActive = false;          // a bonus is running
  bool BonusExpired = false;         // no bonus runs; the paddle shows its normal picture
  bool MovingBricks = false;         // the bricks slide sideways (level 30)
};

// Game lifetime: the counters of the game in progress, set up by NewGame. Their widths are part
// of the rules (a level holds at most 255 bricks, the level counter is 16-bit, ...).
struct GameCounters {
  int32_t Score = 0;
  int32_t Lives = 0;  // spare balls left; -1 once the last ball is lost
  uint16_t LevelNumber = 0;
  uint16_t LevelLine = 0;  // index of the next line of the level text to read
  uint8_t BricksLeft = 0;
  uint8_t BallsInPlay = 0;
  uint8_t BonusKind = 0;        // 0 none, 1 wide paddle, 2 double score, 3 super ball
  uint8_t BonusLevelCount = 0;  // level loads since the running bonus was granted
  // The score of the next bonus draw and of the next spare ball. Kept as wide as Score: a 16-bit
  // threshold would wrap below a high score and pay out on every brick.
  int32_t NextBonusScore = 0;
  int32_t NextLifeScore = 0;
  uint16_t BallSpeed = 0;    // pixels per second on each axis
  uint16_t PaddleSpeed = 0;  // pixels per second
  double PaddleX = 0;        // published by the paddle each frame
  double BallX = 0;          // published by the ball each frame
  uint8_t PaddleWidth = 0;   // low 8 bits of the paddle's width
};

// Process lifetime, kept in the settings file; filled in by LoadSettings at start-up.
struct Settings {
  uint8_t ControlDevice = 0;  // 0 keyboard, 1 mouse, 2 joystick
  uint8_t GameSpeed = 0;      // 0 slow, 1 normal, 2 fast
  bool SoundOn = false;
  std::string PlayerName;
  std::array<std::string, 5> HighScoreNames;  // row 1 (the best) first
  std::array<int32_t, 5> HighScorePoints{};
};

// Process lifetime, never stored: start-up sets the same values on every run.
struct HiddenSettings {
  int32_t StartLives = 0;
  int32_t StartScore = 0;
  int32_t StartLevel = 0;
  uint16_t BonusCycle = 0;
  std::string SecretBuffer;  // letters typed while the logo was up
};

// Screen lifetime: cursors and timers of the shell screens.
struct ShellState {
  uint8_t MenuCursor = 0;  // highlighted line of the menu-like screen that is up
  uint8_t HelpPage = 0;
  int32_t LogoMs = 0;     // milliseconds gathered toward the next logo step
  uint8_t LogoSteps = 0;  // logo steps counted so far
};

}  // namespace quillox
