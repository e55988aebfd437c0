// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop of a simulated machine: its resolution, the caption, error boxes and warnings on
// standard error, and the languages asked for.
#include <iostream>
#include <optional>
#include <string>

#include "platform/api/desktop.h"

namespace quillox {

class HeadlessDesktop : public Desktop {
 public:
  int LogicalDpi() override { return dpi; }
  void SetCaption(const std::string& caption) override { this->caption = caption; }
  void ShowErrorBox(const std::string& text) override { std::cerr << text << "\n"; }
  void Warn(const std::string& text) override { std::cerr << text << "\n"; }
  void HidePointer() override {}
  void KeepPointer(bool keep) override { pointerKept = keep; }
  LanguageWishes Languages() override { return languages; }

  int dpi = 96;
  bool pointerKept = false;
  std::string caption;
  // None by default, as in a test run: the game speaks Czech.
  LanguageWishes languages;
};

}  // namespace quillox
