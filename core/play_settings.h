// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What play reads of the shell's settings: the player's control device and game speed, the score
// a name entry needs, and the hidden starting conditions. The shell owns and changes them; play
// sees them through this view only and can change none of them.
#include <cstdint>

#include "core/game_state.h"

namespace quillox {

class PlaySettings {
 public:
  PlaySettings(const Settings& settings, const HiddenSettings& hidden)
      : settings_(settings), hidden_(hidden) {}

  ControlDevice Control() const { return settings_.controlDevice; }
  GameSpeed Speed() const { return settings_.gameSpeed; }
  // The player's keys for steering and the launch in keyboard mode.
  const KeyBindings& Keys() const { return settings_.keys; }
  // The points of the high-score table's last row: a game that ends with as many asks for a name.
  int32_t LowestHighScore() const { return settings_.highScorePoints.back(); }
  const HiddenSettings& Hidden() const { return hidden_; }

 private:
  const Settings& settings_;
  const HiddenSettings& hidden_;
};

}  // namespace quillox
