// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bonuses: one is drawn whenever the score passes the next bonus threshold, it shows over
// the play field and changes the paddle, the ball or the points, and it ends with the ball that
// is lost or at the third level load after it was granted. What each kind does is one row of the
// table in bonus.cpp; the paddle, the ball, the bricks and the scoring read it from there.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_state.h"
#include "media/message_catalogue.h"

namespace quillox {

class Random;

// What a running bonus changes while it runs. A kind without a row (kNone) changes nothing.
struct BonusEffects {
  Message name;                    // shown over the play field after "BONUS: "
  std::string_view paddlePicture;  // the paddle's picture while it runs; empty: the normal one
  std::string_view ballPicture;    // the ball's picture while it runs; empty: the normal one
  int32_t pointsFactor = 1;        // each brick's points are multiplied by it
  bool ballPassesBricks = false;   // a brick hit does not turn the ball
};

// The effects of the bonus that runs, or of none.
const BonusEffects& EffectsOf(const BonusState& bonus);
// Every kind's row, kind 1 first.
std::span<const BonusEffects> BonusTable();

// Draws a random bonus unless one runs: one draw in (kinds + 1) grants nothing.
void GrantBonus(BonusState& bonus, Random& random);

// Starts `kind` at once, as a draw that granted it does.
void StartBonus(BonusState& bonus, BonusKind kind);

// A running bonus ends: the paddle takes its normal picture again on its next step. A new game
// ends the bonus too.
void EndBonus(BonusState& bonus);

// A level has been loaded: a bonus lasts until the third load after it was granted.
void CountBonusLevel(BonusState& bonus);

}  // namespace quillox
