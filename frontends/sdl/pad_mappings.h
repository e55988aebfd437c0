// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pad mappings a player adds to SDL's own list: the file SDL_GAMECONTROLLERCONFIG_FILE names,
// and gamecontrollerdb.txt in the game's config folder. The game reads both itself, as it reads
// the settings file (a regular file of a sane size only, never waiting on a pipe), and hands SDL
// the text: SDL would open either one blindly, and a pipe at the name would stop the start-up.
#include <cstddef>
#include <filesystem>
#include <optional>

namespace quillox {

// A mapping is a line per pad; the largest list players share is well under a megabyte.
inline constexpr std::size_t kMaxPadMappingBytes = 4 << 20;

// Before SDL_Init: SDL must not open the file SDL_GAMECONTROLLERCONFIG_FILE names by itself;
// LoadPadMappings reads it instead.
void KeepSdlFromOpeningPadMappings();

// After SDL_Init: adds the mappings of the file SDL_GAMECONTROLLERCONFIG_FILE names, then those of
// `configFolder`/gamecontrollerdb.txt (which win for a pad both map). A file that cannot be read
// is left out with one line on standard error; a missing gamecontrollerdb.txt, which is
// optional, says nothing.
void LoadPadMappings(const std::optional<std::filesystem::path>& configFolder);

}  // namespace quillox
