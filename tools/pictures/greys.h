// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rgb.h"

// The neutral greys of the ball and the paddle; both are polished steel, so
// they draw from the same greys and share palette slots.
constexpr Rgb grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return {v, v, v};
}
