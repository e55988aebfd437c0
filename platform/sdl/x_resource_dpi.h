// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logical resolution the desktop asks programs to use: the Xft.dpi resource that desktops
// set when the user scales fonts.
#include <optional>

namespace quillox {

// Xft.dpi from the X server's resource database, rounded to whole dots per inch; nothing when
// there is no X display or the desktop does not set it.
std::optional<int> XftDpi();

}  // namespace quillox
