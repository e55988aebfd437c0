// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points and spare balls.
#include <cstdint>

namespace quillox {

// A spare ball every 2000 points, counted from the score that earned the last one.
inline constexpr int32_t kPointsPerSpareBall = 2000;

struct GameCounters;
struct HiddenSettings;
class Random;

// The points of a broken brick, then the bonus draw and the spare ball when their scores are
// reached. Each next threshold counts from the score that passed the last one.
void ScoreBrick(GameCounters& counters, Random& random, const HiddenSettings& hidden);

}  // namespace quillox
