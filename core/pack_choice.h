// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level packs the player may choose from: the built-in set first, then what the shelf holds.
// A pack that could not be read stays in the list with its problem, so the player sees which file
// and why, but cannot be chosen.
#include <cstddef>
#include <string>
#include <vector>

#include "media/level_pack.h"
#include "platform/api/level_shelf.h"

namespace quillox {

struct PackEntry {
  PackOrigin origin = PackOrigin::kBuiltIn;
  std::string path;  // empty for the built-in set
  PackInfo info;     // the built-in set's name is its own; a bad pack's is empty
  std::size_t levelCount = 0;
  std::string problem;  // empty when the pack can be played: "FILE:LINE:COLUMN: why"
  LevelPack pack;       // a playable pack's levels (the built-in set's stay in the program)
  bool Playable() const { return problem.empty(); }
};

inline constexpr std::size_t kBuiltInLevelCount = 50;

struct PackChoice {
  std::vector<PackEntry> packs;  // packs[0] is the built-in set
  std::size_t chosen = 0;        // the pack of the game in play, or the next game's
  bool BuiltInOnly() const { return packs.size() <= 1; }
  // A pack named on the command line is played without asking which.
  bool CommandLinePackChosen() const {
    return chosen < packs.size() && packs[chosen].origin == PackOrigin::kCommandLine;
  }
  // The chosen pack's levels: the built-in set's until the list is made.
  std::size_t ChosenLevelCount() const {
    return chosen < packs.size() ? packs[chosen].levelCount : kBuiltInLevelCount;
  }
};

}  // namespace quillox
