#pragma once
// Points, bonuses and spare balls.
#include <cstdint>

namespace quillox {

class MainForm;

inline constexpr uint8_t kBonusWidePaddle = 1;
inline constexpr uint8_t kBonusDoubleScore = 2;
inline constexpr uint8_t kBonusSuperBall = 3;

// Draws a random bonus unless one runs: one draw in four grants nothing.
void GrantBonus(MainForm& form);

// The points of a broken brick, then the bonus draw and the spare ball when their scores are
// reached. Each next threshold counts from the score that passed the last one.
void ScoreBrick(MainForm& form);

}  // namespace quillox
