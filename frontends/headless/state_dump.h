// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "frontends/headless/headless_machine.h"

namespace quillox {

// One line of JSON with everything a scenario may want to check. Empties the record of sounds.
std::string DumpState(HeadlessMachine& machine);
// Play's part of it alone: its flags, the game's counters and the sprites. A replay watched to its
// end gives the same line as the game it recorded gave as it ended.
std::string DumpGameState(HeadlessMachine& machine);

}  // namespace quillox
