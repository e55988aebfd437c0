// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's start does two costly things the game has no use for. Its X input method reads the
// locale's whole Compose table (thousands of lines for a UTF-8 locale), most of SDL's start-up,
// though the game takes no composed text: the name entry reads key codes, as every other screen.
// And on a desktop that names no session bus, libdbus forks the whole process to launch one. So
// while SDL starts, the Compose table is empty, and a missing session bus address is one that
// refuses at once (SDL then goes without the bus for good, as it does when no bus can be found).
// The player's own values are back right after, so that nothing started later (the OpenGL
// question, say) inherits ours.
#include <optional>
#include <string>
#include <vector>

namespace quillox {

class SdlStartEnvironment {
 public:
  // Before any other thread reads the environment, which is not safe to change beside it: the
  // OpenGL question's thread (gl_driver_probe.h) reads it two seconds later, SDL's own threads
  // and the mixer's come after SDL's start.
  SdlStartEnvironment();
  ~SdlStartEnvironment();
  SdlStartEnvironment(const SdlStartEnvironment&) = delete;
  SdlStartEnvironment& operator=(const SdlStartEnvironment&) = delete;

 private:
  struct PlayersValue {
    const char* name;
    std::optional<std::string> value;  // none: not set
  };

  // `replace`: whatever the player's value; otherwise only where the player has none.
  void Set(const char* name, const char* value, bool replace);

  std::vector<PlayersValue> kept_;
};

}  // namespace quillox
