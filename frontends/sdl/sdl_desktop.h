// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop around the game's window: the resolution of the game's text, the caption, error
// boxes, the mouse pointer and the languages asked for.
#include <utility>

#include "frontends/sdl/sdl_window_slot.h"
#include "platform/api/desktop.h"

namespace quillox {

class SdlDesktop : public Desktop {
 public:
  SdlDesktop(SdlWindowSlot& slot, LanguageWishes languages)
      : slot_(slot), languages_(std::move(languages)) {}

  int LogicalDpi() override;
  // Before the window exists the caption is kept for it.
  void SetCaption(const std::string& caption) override;
  void ShowErrorBox(const std::string& text) override;
  void Warn(const std::string& text) override;
  void HidePointer() override;
  void KeepPointer(bool keep) override;
  // Asks again for the pointer the game wants kept when SDL could not keep it yet: in a browser
  // SDL keeps the pointer only once it has been over the page's picture.
  void KeepPointerAsAsked();
  LanguageWishes Languages() override { return languages_; }

 private:
  SdlWindowSlot& slot_;
  bool pointerWanted_ = false;
  LanguageWishes languages_;
};

}  // namespace quillox
