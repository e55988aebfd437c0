// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the desktop around its window.
#include <string>

namespace quillox {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The desktop's logical resolution in dots per inch (Xft.dpi; 96 when the desktop sets none).
  virtual int LogicalDpi() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // An error box with one OK button; returns once it is closed. The text also goes to
  // standard error.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // One line for whoever started the program (standard error); the game goes on.
  virtual void Warn(const std::string& text) = 0;
  virtual void HidePointer() = 0;
};

}  // namespace quillox
