// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of a machine that runs this game: the game carries its own canvas font, so the
// family its start-up check asks for is always there, whatever the desktop has installed.
#include "platform/api/font_list.h"

namespace quillox {

class BuiltInFontList : public FontList {
 public:
  // `present` false stands for a machine without it, where the start-up check refuses.
  explicit BuiltInFontList(bool present = true) : present_(present) {}
  std::vector<std::string> FamilyNames() override {
    if (!present_) return {};
    return {"Courier"};
  }

 private:
  bool present_;
};

}  // namespace quillox
