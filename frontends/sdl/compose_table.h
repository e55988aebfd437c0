// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL opens an X input method as its video starts, and Xlib's input method reads the locale's
// whole Compose table then (thousands of lines for a UTF-8 locale): most of SDL's start-up. The
// game takes no composed text (the name entry reads key codes, as every other screen), so SDL
// gets an empty table instead. Only for that moment: the player's own value is back right after,
// so that nothing started later (the OpenGL question, say) inherits the empty one.
#include <optional>
#include <string>

namespace quillox {

class EmptyComposeTable {
 public:
  // While the mixer's library loads on another thread (mixer_library.h), which may read the
  // environment: a variable the player did not set is added at the environment's end and taken
  // from there, and one the player set changes in place, so no other variable moves under it.
  EmptyComposeTable();
  ~EmptyComposeTable();
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  std::optional<std::string> playersFile_;
};

}  // namespace quillox
