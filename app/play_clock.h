// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock play reads (every serve seeds the random generator from it): the machine's, whose
// readings are kept while a game is recorded; while a replay is watched, the readings its frame
// recorded, in the order play read them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/api/clock.h"

namespace quillox {

class PlayClock final : public Clock {
 public:
  explicit PlayClock(Clock& machine) : machine_(machine) {}

  uint32_t Ticks() override {
    if (replaying_) {
      if (next_ < given_.size()) return given_[next_++];
      // Play asked more often than the recorded game did: the replay is out of step. A fixed
      // answer keeps what follows the same on every run.
      ++unanswered_;
      return 0;
    }
    const uint32_t now = machine_.Ticks();
    if (recording_) readings_.push_back(now);
    return now;
  }
  void Sleep(uint32_t ms) override { machine_.Sleep(ms); }

  // Recording: the readings of the move under way are kept until taken.
  void Record(bool on) {
    recording_ = on;
    readings_.clear();
  }
  const std::vector<uint32_t>& Readings() const { return readings_; }
  void ClearReadings() { readings_.clear(); }

  // Watching: the readings the next move answers with.
  void Replay(bool on) {
    replaying_ = on;
    given_.clear();
    next_ = 0;
    unanswered_ = 0;
  }
  void Give(const std::vector<uint32_t>& readings) {
    given_ = readings;
    next_ = 0;
  }
  // How many readings play asked for that the replay did not hold, and the ones it held that
  // play never asked for: both say the replay went out of step.
  std::size_t Unanswered() const { return unanswered_; }
  std::size_t Unasked() const { return given_.size() - next_; }

 private:
  Clock& machine_;
  bool recording_ = false;
  bool replaying_ = false;
  std::vector<uint32_t> readings_;
  std::vector<uint32_t> given_;
  std::size_t next_ = 0;
  std::size_t unanswered_ = 0;
};

}  // namespace quillox
