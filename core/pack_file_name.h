// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file a pack the player made is saved as, named after the pack so that it can be found in
// the levels folder, yet safe on every file system and in every shell.
#include <string>
#include <string_view>

namespace quillox {

inline constexpr std::size_t kMaxPackFileStem = 40;

// "Můj Balíček 2" → "muj-balicek-2.txt": ASCII lower-case letters and digits, Czech and German
// letters without their marks, everything else one '-' between words; at most 40 characters
// before ".txt", "pack" when nothing is left.
std::string PackFileName(std::string_view packName);

// The same name with "-2", "-3", ... before ".txt" for the n-th try (n from 2).
std::string NumberedPackFileName(std::string_view fileName, int n);

}  // namespace quillox
