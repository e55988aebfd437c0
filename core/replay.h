// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game as it was played, kept to be played again frame for frame: what it started from (the
// version, the levels, the settings in force, the random generator), then, frame by frame, the
// time that went by, the pause, what play read of the devices and the clock readings that seeded
// the serves; and how it ended. Play is deterministic, so these give the same game again.
// The text form is docs/replay-format.md.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "media/input_devices.h"
#include "platform/api/replay_shelf.h"

namespace quillox {

// What a game starts from besides the program itself.
struct ReplayStart {
  std::string version;   // the program's that played it
  std::string packName;  // the pack's name, empty for the built-in set
  std::string levels;    // the level text played, every line ended by '\n'
  bool rowMarksSlide = false;
  ControlDevice control = ControlDevice::kKeyboard;
  GameSpeed speed = GameSpeed::kSlow;
  KeyBindings keys;
  // The devices and the speeds as the game found them: a control device or a speed without a name
  // keeps what the last game left (docs/quirks.md).
  bool keyboardEnabled = true, mouseEnabled = true, joystickEnabled = true;
  uint16_t ballSpeed = kSpeedPresets[1].ball;
  uint16_t paddleSpeed = kSpeedPresets[1].paddle;
  // The hidden settings' starting conditions (the secret word is not kept).
  HiddenSettings hidden;
  uint32_t randomState = 0;
  bool operator==(const ReplayStart&) const = default;
};

// Where the game stood when it ended: as it was lost, completed, left with Esc or closed.
struct ReplayEnd {
  int32_t score = 0;
  int32_t lives = 0;
  uint16_t levelNumber = 0;
  uint8_t bricksLeft = 0;
  bool gameOver = false;
  bool completed = false;
  bool operator==(const ReplayEnd&) const = default;
};

// One frame: what play was given in it.
struct ReplayFrame {
  int32_t lag = 1;  // milliseconds since the last frame
  bool paused = false;
  InputSnapshot input;
  std::vector<uint32_t> clockReadings;  // in the order play read the clock
};

struct Replay {
  ReplayStart start;
  // The frames in their text form, one line each (run-length coded): the recording keeps them so
  // as it goes, a few bytes a frame, and watching reads them line by line.
  std::string frames;
  uint32_t frameCount = 0;
  ReplayEnd end;
  std::string playerName;  // the name the game entered in its table, empty for none
};

// Files bigger than this are no replays of ours (some forty hours of play fit): what a shelf
// reads at most.
inline constexpr std::size_t kMaxReplayBytes = kMaxReplayShelfBytes;

// Appends frames to a replay in their text form, each as a change from the frame before.
class ReplayRecorder {
 public:
  // Starts `replay` anew; the devices read as idle before its first frame.
  void Begin(Replay& replay);
  void Add(Replay& replay, const ReplayFrame& frame);
  // Writes out a run of equal frames still held back.
  void Flush(Replay& replay);

 private:
  void WriteHeld(Replay& replay);
  InputSnapshot last_;
  bool lastPaused_ = false;
  int32_t heldLag_ = 0;
  uint32_t heldCount_ = 0;
};

// Reads a replay's frames back, in order, from its text form.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(const Replay& replay) : frames_(replay.frames) {}
  // The next frame, or false after the last (or at text that is not a frame: ReadReplay refuses
  // such a replay before it is ever played).
  bool Next(ReplayFrame& frame);
  // Every frame has been given.
  bool Done() const { return repeatsLeft_ == 0 && at_ >= frames_.size(); }
  uint32_t FramesPlayed() const { return played_; }

 private:
  std::string_view frames_;
  std::size_t at_ = 0;
  ReplayFrame current_;
  uint32_t repeatsLeft_ = 0;
  uint32_t played_ = 0;
};

// The whole replay as text, its last line a checksum of the rest.
std::string FormatReplay(const Replay& replay);
// The line that ends a replay whose other lines are `body`: "check " and the checksum of every
// byte of `body`.
std::string ReplayCheckLine(std::string_view body);

// Reads a replay made by the program of `version`. Nothing, with one line in `error`, for a file
// of another version, a damaged or cut one, or one that is no replay. One game has one text: what
// reads is exactly what FormatReplay writes of it.
std::optional<Replay> ReadReplay(std::string_view text, std::string_view version,
                                 std::string& error);

}  // namespace quillox
