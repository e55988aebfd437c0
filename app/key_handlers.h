// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's key handlers. Every key event runs through the screens' blocks in a fixed order,
// and each block sees the flags as the blocks before it left them.
#include <cstdint>

#include "platform/api/keys.h"

namespace quillox {

struct Shell;
struct GameCounters;

class KeyHandlers {
 public:
  // The keys act on the shell's screens; a name entry also reads the score of the game.
  KeyHandlers(Shell& shell, const GameCounters& counters) : shell_(shell), counters_(counters) {}

  void OnKeyDown(uint16_t key);
  void OnKeyUp(uint16_t key);

 private:
  // Esc leaves whatever is up.
  void LeaveWithEsc();

  Shell& shell_;
  const GameCounters& counters_;
  // The keys that went down while no name entry was open and have not come up since: their
  // auto-repeats must not type into a name entry that opened meanwhile.
  KeyboardState keysDownBeforeNameEntry_{};
};

}  // namespace quillox
