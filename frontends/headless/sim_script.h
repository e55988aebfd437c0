// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's script: one command a line, run against a headless machine.
#include <cstddef>
#include <filesystem>
#include <iosfwd>

#include "platform/api/settings_storage.h"

namespace quillox {

// Exit statuses of a script run.
inline constexpr int kScriptDone = 0;
inline constexpr int kScriptBad = 2;
inline constexpr int kScriptRunTooLong = 3;

// No command needs more than a few dozen bytes; a longer line is a broken script.
inline constexpr std::size_t kLongestScriptLine = 64 * 1024;

// Runs the script read from `in`, printing dumps to `out` and complaints to `err`. The game keeps
// its settings file in `storage`. The files the script names are found from `scriptFolder`.
int RunSimScript(std::istream& in, std::ostream& out, std::ostream& err, SettingsStorage& storage,
                 const std::filesystem::path& scriptFolder = {});

// Every command of the script language, for `quillox-sim --help`.
void PrintSimHelp(std::ostream& out);

}  // namespace quillox
