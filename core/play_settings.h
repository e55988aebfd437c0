// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What play reads of the shell's settings: the player's control device and game speed, the score
// a name entry needs in the table of the pack in play, and the hidden starting conditions. The
// shell owns and changes them; play sees them through this view only and can change none of them.
// While a replay is watched, play reads the settings its game was played with instead.
#include <cstdint>
#include <optional>

#include "core/game_state.h"
#include "core/pack_choice.h"
#include "core/pack_tables.h"
#include "core/replay.h"

namespace quillox {

class PlaySettings {
 public:
  PlaySettings(const Settings& settings, const HiddenSettings& hidden, const PackChoice& packs,
               const std::optional<ReplayStart>& watched)
      : settings_(settings), hidden_(hidden), packs_(packs), watched_(watched) {}

  ControlDevice Control() const { return watched_ ? watched_->control : settings_.controlDevice; }
  GameSpeed Speed() const { return watched_ ? watched_->speed : settings_.gameSpeed; }
  // The player's keys for steering and the launch in keyboard mode.
  const KeyBindings& Keys() const { return watched_ ? watched_->keys : settings_.keys; }
  // The points of the last row of the chosen pack's table: a game that ends with as many asks for
  // a name.
  int32_t LowestHighScore() const {
    return quillox::LowestHighScore(settings_, packs_, packs_.chosen);
  }
  const HiddenSettings& Hidden() const { return watched_ ? watched_->hidden : hidden_; }

 private:
  const Settings& settings_;
  const HiddenSettings& hidden_;
  const PackChoice& packs_;
  const std::optional<ReplayStart>& watched_;  // the replay's, while one is watched
};

}  // namespace quillox
