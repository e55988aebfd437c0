// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of a machine that runs this game: the game carries its own canvas font, so the font
// its start-up check asks for is always there, whatever the desktop has installed.
#include "platform/api/fonts.h"

namespace quillox {

class BuiltInFonts : public Fonts {
 public:
  // `present` false stands for a machine without it, where the start-up check refuses.
  explicit BuiltInFonts(bool present = true) : present_(present) {}
  bool HasCourier() override { return present_; }

 private:
  bool present_;
};

}  // namespace quillox
