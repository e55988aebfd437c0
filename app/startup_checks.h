// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two checks of the machine that start-up makes before anything else.
#include <optional>
#include <string>
#include <vector>

namespace quillox {

// Whether a family the game's "courier" text can use is installed: one named "courier" in any
// letter case, or one of the Courier-metric families that fontconfig stands in for it.
bool HasCourierFamily(const std::vector<std::string>& families);

// The error text for a desktop resolution the game's layout is not made for; none for 96..100.
std::optional<std::string> ResolutionError(int dotsPerInch);

}  // namespace quillox
