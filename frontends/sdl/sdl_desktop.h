// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop around the game's window: the resolution of the game's text, the caption, error
// boxes and the mouse pointer.
#include "frontends/sdl/sdl_window_slot.h"
#include "platform/api/desktop.h"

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
  void KeepPointer(bool keep) override;

 private:
  SdlWindowSlot& slot_;
  bool pointerKept_ = false;
};

}  // namespace quillox
