// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the player asked for outside the game: the desktop's variables, read here so
// that the game's folders never read the environment.
#include <string>

#include "platform/api/desktop.h"

namespace quillox {

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG from the environment, with `thisRun` (--language).
LanguageWishes ReadLanguageWishes(std::string thisRun);

}  // namespace quillox
