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

  // `key` is the virtual-key code, `physicalKey` where the key sits (0 for a pad's key, and for
  // one the machine cannot place).
  void OnKeyDown(uint16_t key, uint16_t physicalKey);
  void OnKeyUp(uint16_t key, uint16_t physicalKey);

 private:
  // Esc leaves whatever is up.
  void LeaveWithEsc();
  // The mute key: the sounds' switch, stored at once, and its notice over the picture.
  void SwitchSounds();
  void WatchingKeyDown(uint16_t key);

  Shell& shell_;
  const GameCounters& counters_;
  // The keys that went down while no name entry was open and have not come up since: their
  // auto-repeats must not type into a name entry that opened meanwhile.
  KeyboardState keysDownBeforeNameEntry_{};
  // The key the keys' screen took: its coming up must not pause or mute as well.
  uint16_t takenKey_ = 0;
  // The keys the level editor took, whose coming up must not act on what it opened (the pad's
  // Start that starts a test play must not pause it).
  KeyboardState keysTakenByEditor_{};
  // Whether a Ctrl key is down: the editor's Ctrl+S, Ctrl+Z and the like.
  bool ctrlDown_ = false;
};

}  // namespace quillox
