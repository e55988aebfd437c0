// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/replay_session.h"

#include <vector>

#include "core/pack_tables.h"
#include "core/replay_keeping.h"
#include "playfield/new_game.h"

namespace quillox {
namespace {

// What a recording may take, leaving room under the size a replay may have for its other lines.
constexpr std::size_t kLongestRecording = kMaxReplayBytes - 64 * 1024;

// The name a table's rows are kept under: empty for the built-in set's table.
std::string TableName(const PackChoice& packs, std::size_t pack) {
  const std::size_t table = TablePackOf(packs, pack);
  return table == 0 || table >= packs.packs.size() ? std::string() : packs.packs[table].info.name;
}

// Each line gets its newline back, the last one too; WatchLoaded builds the levels anew from this
// text.
std::string WholeText(const LevelText& levels) {
  std::string text;
  for (std::size_t i = 0; i < levels.LineCount(); ++i) {
    text += levels.Line(i);
    text += '\n';
  }
  return text;
}

}  // namespace

void ReplaySession::BeginRecording() {
  // `recorded_` is used again for each game, so one still under way has to be written out before
  // its start is overwritten.
  if (recording_) FinishRecording();
  const Play& play = world_.play;
  const Shell& shell = world_.shell;
  ReplayStart& start = recorded_.start;
  start.version = version_;
  start.packName = TableName(shell.packs, shell.packs.chosen);
  start.levels = WholeText(play.levels);
  start.rowMarksSlide = play.levels.RowMarksSlide();
  start.control = shell.settings.controlDevice;
  start.speed = shell.settings.gameSpeed;
  start.keys = shell.settings.keys;
  start.keyboardEnabled = play.input.keyboardEnabled;
  start.mouseEnabled = play.input.mouseEnabled;
  start.joystickEnabled = play.input.joystickEnabled;
  start.ballSpeed = play.counters.ballSpeed;
  start.paddleSpeed = play.counters.paddleSpeed;
  start.hidden = shell.hidden;
  // Cleared in the recording's copy only; the shell keeps its own buffer.
  start.hidden.secretBuffer.clear();
  start.randomState = play.random.State();
  recorded_.end = {};
  recorded_.playerName.clear();
  recorder_.Begin(recorded_);
  world_.playClock.Record(true);
  // From here `recorded_` belongs to the new game, so a late name must not be written to the file
  // of the one before.
  lastName_.reset();
  recording_ = true;
}

void ReplaySession::FinishRecording() {
  if (!recording_) return;
  recording_ = false;
  world_.playClock.Record(false);
  // The recorder is flushed and the end filled in before Keep formats the replay.
  recorder_.Flush(recorded_);
  const GameCounters& c = world_.play.counters;
  recorded_.end = {c.score,
                   c.lives,
                   c.levelNumber,
                   c.bricksLeft,
                   world_.flags.gameOver,
                   world_.flags.gameCompleted};
  // The replay stays here too: a name entry rewrites its file with the name.
  const std::string name = NextReplayName(shelf_.List());
  Keep(name, recorded_);
  // Set even when the save failed: NameLastReplay then writes the whole replay again under the
  // same file name.
  lastName_ = name;
}

// Works once for each game, as the file name is dropped afterwards. The row must be in its table
// before this call, because Keep prunes the shelf against the tables' rows.
void ReplaySession::NameLastReplay(const std::string& name) {
  if (!lastName_) return;
  recorded_.playerName = name;
  Keep(*lastName_, recorded_);
  lastName_.reset();
}

void ReplaySession::Keep(const std::string& name, const Replay& replay) {
  std::string error;
  // A failed save returns before the pruning, so no older replay is given up for one that was not
  // written.
  if (!shelf_.Save(name, FormatReplay(replay), error)) {
    desktop_.Warn("quillox: the game's replay could not be kept: " + error);
    return;
  }
  RemoveOldReplays();
}

// Reads each file on the shelf to get its label. One that cannot be read is still listed, without
// a label, so the pruning gets to see it as well.
std::vector<KeptReplay> ReplaySession::KeptReplays() {
  std::vector<KeptReplay> kept;
  for (const std::string& name : shelf_.List()) {
    const StoredText text = shelf_.Read(name);
    kept.push_back(
        {name, text.kind == StoredText::Kind::kText ? LabelOf(text.text) : std::nullopt});
  }
  return kept;
}

void ReplaySession::RemoveOldReplays() {
  for (const std::string& name :
       ReplaysToRemove(KeptReplays(), AllTableRows(world_.shell.settings))) {
    shelf_.Remove(name);
  }
}

void ReplaySession::Refuse(std::string_view shownName, const std::string& why) {
  Refuse("quillox: the replay " + std::string(shownName) + " cannot be played: " + why);
}

void ReplaySession::Refuse(const std::string& line) {
  desktop_.Warn(line);
  ShellState& state = world_.shell.state;
  state.replayRefused = true;
  state.replayRefusedMs = world_.shell.clock.Ticks();
}

// `row` counts from 0, while the notice counts from 1: row 0 is reported as row 1. A row outside
// the table returns false without a notice.
bool ReplaySession::WatchRow(std::size_t pack, int row) {
  const Shell& shell = world_.shell;
  const PackTable table = TableOf(shell.settings, shell.packs, pack);
  if (row < 0 || row >= static_cast<int>(table.names.size())) return false;
  const auto at = static_cast<std::size_t>(row);
  const TableRow tableRow{TableName(shell.packs, pack), table.names[at], table.points[at]};
  const std::optional<std::string> name = ReplayOfRow(KeptReplays(), tableRow);
  if (!name) {
    Refuse("quillox: no replay is kept of row " + std::to_string(row + 1) + " of the table");
    return false;
  }
  // KeptReplays kept only the labels, so the text is read a second time, and the file may have
  // gone in between.
  const StoredText text = shelf_.Read(*name);
  if (text.kind != StoredText::Kind::kText) {
    Refuse(*name, text.problem.empty() ? "it is gone" : text.problem);
    return false;
  }
  return Watch(text.text, *name);
}

bool ReplaySession::Load(std::string_view text, std::string_view shownName) {
  std::string error;
  std::optional<Replay> replay = ReadReplay(text, version_, error);
  if (!replay) {
    Refuse(shownName, error);
    return false;
  }
  // Reached only by a replay that was read well; a refused one leaves an earlier loaded replay as
  // it was.
  loaded_ = std::move(*replay);
  return true;
}

bool ReplaySession::Watch(std::string_view text, std::string_view shownName) {
  if (!Load(text, shownName)) return false;
  WatchLoaded();
  return true;
}

void ReplaySession::WatchLoaded() {
  if (!loaded_) return;
  // Must come before the changes below: finishing takes the score, level and flags of the player's
  // own game as its recorded end.
  if (recording_) FinishRecording();
  watched_ = std::move(*loaded_);
  // Moving from the optional does not empty it. Without the reset Loaded() would stay true and a
  // second call would play a hollow replay.
  loaded_.reset();
  const ReplayStart& start = watched_.start;
  Play& play = world_.play;
  ModeFlags& f = world_.flags;
  world_.watched = start;
  play.levels = LevelText(start.levels, start.rowMarksSlide ? LevelText::RowMarks::kSlide
                                                            : LevelText::RowMarks::kIgnored);
  play.input.keyboardEnabled = start.keyboardEnabled;
  play.input.mouseEnabled = start.mouseEnabled;
  play.input.joystickEnabled = start.joystickEnabled;
  play.counters.ballSpeed = start.ballSpeed;
  play.counters.paddleSpeed = start.paddleSpeed;
  // Set before NewGame, so the set-up draws the same random numbers as the recorded game did.
  play.random.Seed(start.randomState);
  f.watchingReplay = true;
  f.demoMode = false;
  f.testPlay = false;
  f.logoShown = false;
  f.highScoresShown = false;
  f.settingsShown = false;
  f.helpShown = false;
  f.packChooserShown = false;
  world_.shell.state.replayFast = false;
  world_.shell.state.replayRefused = false;
  // Also zeroes the count of unanswered readings, which EndWatchedFrames checks, so an earlier
  // replay leaves no trace in it.
  world_.playClock.Replay(true);
  player_.emplace(watched_);
  watchEnded_ = false;
  clockOutOfStep_ = false;
  quillox::NewGame(play);
  // A replay without frames is over at once, and its end is compared with the state right after
  // set-up.
  if (player_->Done()) EndWatchedFrames();
}

void ReplaySession::StopWatching() {
  if (!Watching()) return;
  world_.flags.watchingReplay = false;
  world_.watched.reset();
  world_.playClock.Replay(false);
  player_.reset();
  watched_ = Replay{};
  world_.shell.state.replayFast = false;
}

int ReplaySession::MovesThisFrame() const {
  // Falls back to 1 as soon as the last frame has been played, even if the fast-forward state is
  // still on.
  return Watching() && !watchEnded_ && world_.shell.state.replayFast ? kFastForwardMoves : 1;
}

bool ReplaySession::BeginMove(int32_t& lag) {
  // Kept from the start of the move, because the pause may change before EndMove stores the frame.
  if (recording_) pausedAtMoveStart_ = world_.flags.paused;
  if (!Watching()) return true;
  if (!watchEnded_ && player_->Next(frame_)) {
    world_.flags.paused = frame_.paused;
    world_.play.input.Restore(frame_.input);
    world_.playClock.Give(frame_.clockReadings);
    // The recorded lag replaces the caller's, so the move does not depend on how fast this machine
    // runs.
    lag = frame_.lag;
    return true;
  }
  // A game that was lost or completed goes on as its end went on for its player: the paddle
  // glides home and sliding bricks slide, with nobody steering. A game left before its end holds
  // still where it was left.
  if (!watched_.end.gameOver) return false;
  world_.flags.paused = false;
  world_.play.input.Restore(InputSnapshot{});
  // The play clock is still replaying, so with nothing given it answers 0. These unanswered
  // readings no longer matter, as the check was made at the last frame.
  world_.playClock.Give({});
  return true;
}

void ReplaySession::EndMove(int32_t lag) {
  if (Watching() && !watchEnded_) {
    // Checked here because the next Give throws the leftovers away: if a frame held 3 readings and
    // play asked for 2, one is left. The flag stays set until another replay starts.
    if (world_.playClock.Unasked() != 0) clockOutOfStep_ = true;
    // Told once, as the last frame has been played.
    if (player_->Done()) EndWatchedFrames();
  }
  if (!recording_) return;
  ReplayFrame frame;
  frame.lag = lag;
  frame.paused = pausedAtMoveStart_;
  frame.input = world_.play.input.Snapshot();
  frame.clockReadings = world_.playClock.Readings();
  // Emptied after each frame, so a reading is stored with one frame only.
  world_.playClock.ClearReadings();
  recorder_.Add(recorded_, frame);
  // Comes after Add, so the move that ended the game is part of the replay.
  if (world_.flags.gameOver) FinishRecording();
  // Some forty hours of play: a replay that long could not be read back, so none is kept.
  if (recording_ && recorded_.frames.size() + recorded_.start.levels.size() > kLongestRecording) {
    // Dropped without being written. The last name is still empty from BeginRecording, so a name
    // entry after this game writes nothing either.
    recording_ = false;
    world_.playClock.Record(false);
    desktop_.Warn("quillox: this game is too long to be kept as a replay");
  }
}

// A replay that does not end where its game ended has gone out of step: the player is told.
void ReplaySession::EndWatchedFrames() {
  // From here BeginMove takes no further frames, and EndMove does not come back to this check.
  watchEnded_ = true;
  const GameCounters& c = world_.play.counters;
  const ReplayEnd reached{c.score,
                          c.lives,
                          c.levelNumber,
                          c.bricksLeft,
                          world_.flags.gameOver,
                          world_.flags.gameCompleted};
  if (reached == watched_.end && !clockOutOfStep_ && world_.playClock.Unanswered() == 0) return;
  // The end matches, so only the clock differed: play asked for more or fewer readings than a
  // frame held.
  if (reached == watched_.end) {
    desktop_.Warn("quillox: the replay went out of step: its serves came at other moments");
    return;
  }
  // The comparison covers lives, bricks and both end flags too, but the line names only score and
  // level, so the two pairs of figures can be equal.
  desktop_.Warn("quillox: the replay went out of step: it ended with " +
                std::to_string(watched_.end.score) + " points at level " +
                std::to_string(watched_.end.levelNumber) + ", watched again with " +
                std::to_string(c.score) + " at level " + std::to_string(c.levelNumber));
}

}  // namespace quillox
