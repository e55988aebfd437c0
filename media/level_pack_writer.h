// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing levels out as lines of text: a whole pack as its file (FormatLevelPack,
// media/level_pack.h) and the levels alone, as the loader reads them.
#include <string>
#include <vector>

#include "media/level_pack.h"

namespace quillox {

// The levels' lines without the pack's header: each level's rows with their markers, blanks at
// a row's end and empty rows at a level's end left out, "konec_levelu" after each level and
// "konec_hry" after the last, every line ended by LF.
std::string FormatPackLevels(const std::vector<PackLevel>& levels);

}  // namespace quillox
