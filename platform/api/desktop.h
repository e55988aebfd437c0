// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the desktop around its window.
#include <string>

namespace quillox {

// The languages asked for outside the game: a command-line choice for this run, and the
// desktop's variables as gettext reads them. Empty where nothing was given.
struct LanguageWishes {
  std::string thisRun{};  // quillox --language CODE
  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  std::string language{}, lcAll{}, lcMessages{}, lang{};
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The logical resolution in dots per inch that the game's text is drawn at. The game draws at
  // fixed pixel sizes, so the real machine always answers 96, whatever the desktop's scaling.
  virtual int LogicalDpi() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // An error box with one OK button; returns once it is closed. The text also goes to
  // standard error.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // One line for whoever started the program (standard error); the game goes on.
  virtual void Warn(const std::string& text) = 0;
  virtual void HidePointer() = 0;
  // While kept, the pointer cannot leave the game's window and the mouse reports motion alone, so
  // steering never stops at the window's edge; released, it comes and goes freely.
  virtual void KeepPointer(bool keep) = 0;
  // What the player asked for outside the game; the game chooses among them
  // (core/language_choice.h).
  virtual LanguageWishes Languages() = 0;
};

}  // namespace quillox
