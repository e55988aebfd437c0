// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/pad_mappings.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "frontends/common/small_file.h"

namespace quillox {
namespace {

// `optional`: its absence is no fault and goes unmentioned.
void AddMappingsFrom(const std::filesystem::path& file, bool optional) {
  const StoredText read = ReadSmallRegularFile(file, kMaxPadMappingBytes);
  switch (read.kind) {
    case StoredText::Kind::kMissing:
      if (!optional) std::cerr << "Quillox: pad mappings not found: " << file.string() << "\n";
      return;
    case StoredText::Kind::kUnreadable:
      std::cerr << "Quillox: pad mappings ignored: " << read.problem << "\n";
      return;
    case StoredText::Kind::kText:
      break;
  }
  // SDL_RWFromConstMem refuses a size of zero, so an empty file would otherwise be reported as an
  // error.
  if (read.text.empty()) return;
  // Reads straight from the string's bytes without copying them, so the string must stay unchanged
  // until SDL has finished.
  SDL_RWops* text = SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size()));
  // The 1 makes SDL close the reader itself. The result counts the mappings added, so zero is no
  // failure; only a negative one is.
  if (text == nullptr || SDL_GameControllerAddMappingsFromRW(text, 1) < 0) {
    std::cerr << "Quillox: pad mappings in " << file.string() << " ignored: " << SDL_GetError()
              << "\n";
  }
}

}  // namespace

void KeepSdlFromOpeningPadMappings() {
  // Only an override outranks the environment variable of the same name.
  SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG_FILE, "", SDL_HINT_OVERRIDE);
}

void LoadPadMappings(const std::optional<std::filesystem::path>& configFolder) {
  // Read from the environment itself, as SDL_GetHint would return the override once
  // KeepSdlFromOpeningPadMappings has run.
  const char* named = std::getenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
  if (named != nullptr && named[0] != '\0') AddMappingsFrom(named, false);
  // Added last, so for a pad listed in both files this one's mapping replaces the other.
  if (configFolder) AddMappingsFrom(*configFolder / "gamecontrollerdb.txt", true);
}

}  // namespace quillox
