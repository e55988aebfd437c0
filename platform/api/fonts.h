// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font the game's texts are drawn in, which the game checks at start-up (app/startup_checks.h).
namespace quillox {

class Fonts {
 public:
  virtual ~Fonts() = default;
  // Whether the "courier" font the texts are drawn in is there.
  virtual bool HasCourier() = 0;
};

}  // namespace quillox
