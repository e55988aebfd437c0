// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file as one step, so that a crash leaves the old text or the new one, never half of
// one: the settings file, its backup and the player's level packs are saved this way.
#include <filesystem>
#include <string>
#include <string_view>

namespace quillox {

// The end of a temporary file's name, as mkstemp fills it in: "Quillox.ini.a8Zq0B".
inline constexpr std::string_view kTemporarySuffix = "XXXXXX";

// Writes `text` to a new file beside `target` (named `target` + "." + kTemporarySuffix, locked
// while it lives), flushes it and renames it over `target`. False with the reason in `error`
// when it could not; `target` is then as it was.
bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& error);

}  // namespace quillox
