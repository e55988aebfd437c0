// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game the player plays is recorded as it goes and kept when it ends; any kept one can be
// watched again. This is the game object's part of it: taking a game's start and its frames,
// writing and pruning the kept replays, and playing one back in place of the devices and the
// clock, while nothing the player set or won changes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/world.h"
#include "core/replay.h"
#include "core/replay_keeping.h"
#include "platform/api/desktop.h"
#include "platform/api/replay_shelf.h"

namespace quillox {

// How much faster a replay runs while the fast-forward key is held.
inline constexpr int kFastForwardMoves = 4;

class ReplaySession {
 public:
  ReplaySession(World& world, ReplayShelf& shelf, Desktop& desktop, std::string_view version)
      : world_(world), shelf_(shelf), desktop_(desktop), version_(version) {}

  // A game (no demo, no test play) is about to be set up: what it starts from is taken now.
  void BeginRecording();
  bool Recording() const { return recording_; }
  // The game ended (lost, completed, left, closed): its replay is written, old ones removed.
  void FinishRecording();
  // The name entry after the game put `name` in its table: the game's replay takes it, and so
  // stays as long as the row does.
  void NameLastReplay(const std::string& name);

  // Plays the replay `text` again from its start. False, with one line to the terminal naming
  // `shownName` and the table's notice, for one that cannot be played.
  bool Watch(std::string_view text, std::string_view shownName);
  // The same in two steps: the replay read (or refused) now, played once WatchLoaded is called.
  bool Load(std::string_view text, std::string_view shownName);
  bool Loaded() const { return loaded_.has_value(); }
  void WatchLoaded();
  // The newest replay of row `row` of the table of the pack at `pack` in the list.
  bool WatchRow(std::size_t pack, int row);
  void StopWatching();
  bool Watching() const { return world_.flags.watchingReplay; }
  // The last frame has been played: the picture holds until the player leaves.
  bool WatchEnded() const { return Watching() && watchEnded_; }

  // The frame's moves: how many (four while a replay runs fast), then around each move, its
  // start (a watched frame put in place of the devices, the pause and the clock; once the frames
  // are over, a lost or completed game goes on with nobody steering, any other holds still:
  // false) and its end (a recorded frame kept; a game that ended there is written).
  int MovesThisFrame() const;
  bool BeginMove(int32_t& lag);
  void EndMove(int32_t lag);

 private:
  void Keep(const std::string& name, const Replay& replay);
  // Every replay kept, with its label (nothing for one that cannot be read).
  std::vector<KeptReplay> KeptReplays();
  void RemoveOldReplays();
  // One line to the terminal, and the table's notice.
  void Refuse(std::string_view shownName, const std::string& why);
  void Refuse(const std::string& line);
  // The last recorded frame has been played: whether the game ended as recorded is told now.
  void EndWatchedFrames();

  World& world_;
  ReplayShelf& shelf_;
  Desktop& desktop_;
  std::string version_;

  bool recording_ = false;
  Replay recorded_;
  ReplayRecorder recorder_;
  bool pausedAtMoveStart_ = false;
  // The last game's replay and its file, until the next game: a name entry names it.
  std::optional<std::string> lastName_;

  std::optional<Replay> loaded_;
  Replay watched_;
  std::optional<ReplayPlayer> player_;
  ReplayFrame frame_;
  bool watchEnded_ = false;
  // A frame's clock readings were not all asked for: play went another way than recorded.
  bool clockOutOfStep_ = false;
};

}  // namespace quillox
