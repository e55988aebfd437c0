// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two checks of the machine that start-up makes before anything else: the "courier" font the
// texts are drawn in (Fonts::HasCourier), then the desktop's resolution. The game has always
// made them, and the simulator's `nofont` and `dpi N` still show their refusals; on the real
// platform they always pass, as the game carries its own font (platform/common/built_in_fonts.h)
// and draws at fixed pixel sizes, so the SDL desktop answers 96 dpi whatever its scaling
// (platform/sdl/sdl_desktop.cpp).
#include <optional>
#include <string>

namespace quillox {

// The error text for a desktop resolution the game's layout is not made for; none for 96..100.
std::optional<std::string> ResolutionError(int dotsPerInch);

}  // namespace quillox
