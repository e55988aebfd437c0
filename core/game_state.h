// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every piece of shared state of the game, in one place, grouped by how long it lives. Sprites
// never point at one another: what they share goes through these.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/key_bindings.h"

namespace quillox {

// The bonuses by the number the draw gives them; playfield/bonus.cpp holds what each one does.
enum class BonusKind : uint8_t { kNone = 0, kWidePaddle = 1, kDoubleScore = 2, kSuperBall = 3 };

// The coded values keep the stored byte: a hand-edited settings file may hold any value 0..255,
// and the settings screen counts such a value up through 255 and wraps it to 0.
enum class ControlDevice : uint8_t { kKeyboard = 0, kMouse = 1, kJoystick = 2 };
enum class GameSpeed : uint8_t { kSlow = 0, kNormal = 1, kFast = 2 };

// The ball's and the paddle's speeds of each game speed, in pixels per second.
struct SpeedPreset {
  uint16_t ball, paddle;
};
inline constexpr std::array<SpeedPreset, 3> kSpeedPresets = {{{70, 150}, {150, 300}, {300, 600}}};

// Screen lifetime: which screen is up is the combination of these flags.
struct ModeFlags {
  bool logoShown = false;  // the logo is up, or ended by itself and no Esc/Enter/Space was released
  bool menuActive = false;           // the main menu or one of its sub-screens is up
  bool settingsShown = false;        // settings screen over the menu
  bool highScoresShown = false;      // high-score table over the menu
  bool helpShown = false;            // help pages over the menu
  bool secretSettingsShown = false;  // hidden settings screen over the menu
  bool secretUnlocked = false;       // the hidden settings screen may be opened
  bool packChooserShown = false;     // the list of level packs over the menu
  bool demoMode = false;             // the computer plays
  bool ballLaunched = false;         // the ball flies (false: it rides on the paddle)
  bool servePending = false;         // the paddle glides to the centre before serving
  bool paused = false;               // play is frozen
  bool gameOver = false;             // the current game has ended
  bool gameCompleted = false;        // the end of the level text was reached
  bool nameEntry = false;            // the player types a name for the high-score table
  bool clearPlayfield = false;       // every play-field sprite removes itself on its next step
  bool musicPlaying = false;         // "hudba" has been asked to play (even with sounds off)
  bool movingBricks = false;         // this level has sliding bricks (level 30, a pack's rows)
  bool editorShown = false;          // the level editor over the menu
  bool testPlay = false;             // the game in play tries the editor's level, then goes back
  bool watchingReplay = false;       // the game in play is a recorded one, played again
};

// Where the bonus stands. Before the first game none has run yet; a new game ends whatever ran,
// so the paddle takes its normal picture.
enum class BonusPhase : uint8_t { kNoneYet, kRunning, kEnded };

// The bonus of the game in progress: its kind and phase change only together, through the calls
// of playfield/bonus.h, so the kind is kNone whenever the phase is not kRunning.
struct BonusState {
  BonusKind kind = BonusKind::kNone;
  BonusPhase phase = BonusPhase::kNoneYet;
  uint8_t levelCount = 0;  // level loads since the running bonus was granted
  bool Running() const { return phase == BonusPhase::kRunning; }
};

// Game lifetime: the counters of the game in progress, set up by NewGame. Their widths are part
// of the rules (a level holds at most 255 bricks, the level counter is 16-bit, ...).
struct GameCounters {
  int32_t score = 0;
  int32_t lives = 0;  // spare balls left; -1 once the last ball is lost
  uint16_t levelNumber = 0;
  uint16_t levelLine = 0;  // index of the next line of the level text to read
  uint8_t bricksLeft = 0;
  uint8_t ballsInPlay = 0;
  BonusState bonus;
  // The score of the next bonus draw and of the next spare ball. Kept as wide as the score: a
  // 16-bit threshold would wrap below a high score and pay out on every brick.
  int32_t nextBonusScore = 0;
  int32_t nextLifeScore = 0;
  // Pixels per second, the ball's on each axis. Until a game sets them, the normal speeds: a
  // game speed without a name keeps the speeds it finds (docs/quirks.md), and must not find 0.
  uint16_t ballSpeed = kSpeedPresets[1].ball;
  uint16_t paddleSpeed = kSpeedPresets[1].paddle;
  double paddleX = 0;       // published by the paddle each frame
  double ballX = 0;         // published by the ball each frame
  uint8_t paddleWidth = 0;  // low 8 bits of the paddle's width
};

// The volumes of the music and of the effects: 0 is silent, kFullVolume the sounds as made.
inline constexpr uint8_t kFullVolume = 10;

// How the 320 × 200 picture meets the screen: square pixels (16:10), or as the monitors of its
// time showed it, stretched to 4:3.
enum class PictureAspect : uint8_t { kSquarePixels = 0, kFourThree = 1 };

// How this run shows the picture: as the settings ask, unless the command line or Alt+Enter since
// said otherwise. Never stored.
struct PictureMode {
  bool fullScreen = true;
  PictureAspect aspect = PictureAspect::kSquarePixels;
};

// The language setting that follows the desktop's; any other value is a language's code ("cs").
inline constexpr std::string_view kFollowTheDesktop = "auto";

// The high-score table of a level pack other than the built-in set: five rows, the best first,
// by the same rules as the built-in set's. A pack no game has entered yet has five empty rows,
// each without a name and with 0 points.
struct PackTable {
  std::array<std::string, 5> names;
  std::array<int32_t, 5> points{};
  bool operator==(const PackTable&) const = default;
};

// The packs' tables by the pack's name (its header's, exactly).
using PackTables = std::map<std::string, PackTable>;

// Process lifetime, kept in the settings file; filled in by the settings file at start-up.
struct Settings {
  ControlDevice controlDevice = ControlDevice::kKeyboard;
  GameSpeed gameSpeed = GameSpeed::kSlow;
  bool soundOn = false;
  std::string playerName;
  std::array<std::string, 5> highScoreNames;  // row 1 (the best) first
  std::array<int32_t, 5> highScorePoints{};
  std::string language{kFollowTheDesktop};  // a language's code, or kFollowTheDesktop
  // The further settings (the settings screen's second page), each under a key of its own that
  // older files lack: they read as these defaults, today's behaviour.
  uint8_t musicVolume = kFullVolume;
  uint8_t effectsVolume = kFullVolume;
  bool fullScreen = true;  // how the next start shows the picture, unless its command line says
  PictureAspect aspect = PictureAspect::kSquarePixels;
  KeyBindings keys;       // the player's own keys, by physical key
  PackTables packTables;  // every pack's but the built-in set's, which is the table above
};

// Process lifetime, never stored. Quirk: every run starts with these, whatever an earlier run
// chose (docs/quirks.md).
struct HiddenSettings {
  int32_t startLives = 2;
  int32_t startScore = 0;
  int32_t startLevel = 1;
  uint16_t bonusCycle = 1000;  // points between two bonus draws
  std::string secretBuffer;    // letters typed while the logo was up
  bool operator==(const HiddenSettings&) const = default;
};

// The settings screen's pages: the first with the design's lines and the language, then the
// further settings, then the keys.
enum class SettingsPage : uint8_t { kFirst = 0, kFurther = 1, kKeys = 2 };

// Screen lifetime: cursors and timers of the shell screens.
struct ShellState {
  uint8_t menuCursor = 0;       // highlighted line of the menu-like screen that is up
  std::size_t packCursor = 0;   // the highlighted pack in the list of level packs
  std::size_t packListTop = 0;  // the first pack the list shows
  SettingsPage settingsPage = SettingsPage::kFirst;
  uint8_t helpPage = 0;
  int32_t logoMs = 0;     // milliseconds gathered toward the next logo step
  uint8_t logoSteps = 0;  // logo steps counted so far
  char nameLetter = ' ';  // the letter a pad has picked under the name entry's cursor
  // The keys' screen asks for the key of its highlighted action; the next key down is taken.
  bool awaitingKey = false;
  // Why the keys' screen refused the last key (shown for a moment from refusalMs on).
  enum class KeyRefusal : uint8_t { kNone, kInUse, kFixed } keyRefusal = KeyRefusal::kNone;
  uint32_t keyRefusalMs = 0;
  // The mute key's notice over the picture, shown for a second from soundNoticeMs on.
  bool soundNoticeShown = false;
  uint32_t soundNoticeMs = 0;
  // The pack whose table the high-score screen shows: its place in the list of packs (0, the
  // built-in set, while there are no others).
  std::size_t tablePack = 0;
  // The table's row chosen to watch its game again, none until Up or Down is pressed.
  int tableRow = -1;
  // The table's notice that a chosen row's replay cannot be played, shown for a while from
  // replayRefusedMs on.
  bool replayRefused = false;
  uint32_t replayRefusedMs = 0;
  // A watched replay runs fast while its key is held.
  bool replayFast = false;
};

}  // namespace quillox
