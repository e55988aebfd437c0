// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop around the game's window: its logical resolution, the caption, error boxes and the
// mouse pointer.
#include "platform/api/desktop.h"
#include "platform/sdl/sdl_window_slot.h"

namespace quillox {

class SdlDesktop : public Desktop {
 public:
  explicit SdlDesktop(SdlWindowSlot& slot) : slot_(slot) {}

  int LogicalDpi() override;
  // Before the window exists the caption is kept for it.
  void SetCaption(const std::string& caption) override;
  void ShowErrorBox(const std::string& text) override;
  void Warn(const std::string& text) override;
  void HidePointer() override;

 private:
  SdlWindowSlot& slot_;
};

}  // namespace quillox
