// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "frontends/headless/headless_machine.h"

namespace quillox {

// One line of JSON with everything a scenario may want to check. Empties the record of sounds.
std::string DumpState(HeadlessMachine& machine);

}  // namespace quillox
