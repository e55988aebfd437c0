// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page's list of keys for a player who has chosen keys of their own: the page's own
// list names the game's keys, so it gives way to one that names the keys in force.
#include <string>
#include <vector>

#include "core/key_bindings.h"

namespace quillox {

class InputDevice;
class Language;

// The help page with the list of keys, and the slot of its heading over the list.
inline constexpr int kKeysHelpPage = 4;
inline constexpr int kKeysHeadingSlot = 5;

// Whether a key the help page names (left, right, launch, pause) is not the game's own.
bool HelpNamesOtherKeys(const KeyBindings& bindings);
// The keys in force, one line each: left, right, launch, pause and the fixed Esc, each as
// "[KEY]......what it does", filled with dots to the page's width.
std::vector<std::string> HelpKeyLines(const KeyBindings& bindings, InputDevice& keyboard,
                                      const Language& language);

}  // namespace quillox
