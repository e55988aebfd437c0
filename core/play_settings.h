// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What play reads of the shell's settings: the player's control device and game speed, the score
// a name entry needs in the table of the pack in play, and the hidden starting conditions. The
// shell owns and changes them; play sees them through this view only and can change none of them.
#include <cstdint>

#include "core/game_state.h"
#include "core/pack_choice.h"
#include "core/pack_tables.h"

namespace quillox {

class PlaySettings {
 public:
  PlaySettings(const Settings& settings, const HiddenSettings& hidden, const PackChoice& packs)
      : settings_(settings), hidden_(hidden), packs_(packs) {}

  ControlDevice Control() const { return settings_.controlDevice; }
  GameSpeed Speed() const { return settings_.gameSpeed; }
  // The player's keys for steering and the launch in keyboard mode.
  const KeyBindings& Keys() const { return settings_.keys; }
  // The points of the last row of the chosen pack's table: a game that ends with as many asks for
  // a name.
  int32_t LowestHighScore() const {
    return quillox::LowestHighScore(settings_, packs_, packs_.chosen);
  }
  const HiddenSettings& Hidden() const { return hidden_; }

 private:
  const Settings& settings_;
  const HiddenSettings& hidden_;
  const PackChoice& packs_;
};

}  // namespace quillox
