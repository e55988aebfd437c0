// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two checks of the machine that start-up makes before anything else: the "courier" font the
// texts are drawn in (Fonts::HasCourier), then the desktop's resolution. The game has always
// made them, and the simulator's `nofont` and `dpi N` still show their refusals. On the real
// platform they always pass: the game carries its own font, so BuiltInFonts always has it, and
// draws at fixed pixel sizes, so SdlDesktop::LogicalDpi answers 96 whatever the desktop's scaling.
#include <optional>
#include <string>

#include "media/language.h"

namespace quillox {

// The error text for a desktop resolution the game's layout is not made for; none for 96..100.
std::optional<std::string> ResolutionError(int dotsPerInch, const Language& language);

}  // namespace quillox
