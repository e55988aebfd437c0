// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the game speaks: the one asked for on the command line for this run, else the
// one chosen in the settings, else the desktop's. Czech is the game's own: without any language
// on the desktop (nothing set, "C", "POSIX") the game speaks it, as it always did.
#include <span>
#include <string>
#include <string_view>

#include "platform/api/desktop.h"

namespace quillox {

// The code of the language to speak, one of `spoken` (Czech first). `setting` is the settings'
// value: a code, or kFollowTheDesktop (core/game_state.h). The desktop's variables are read as
// gettext reads them: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; a
// locale of C or POSIX (or none) asks for no language at all; otherwise LANGUAGE, a list split
// by colons, asks first, else the locale. Each asks as "de_AT" and then "de" (codeset and
// modifier left out); a desktop whose languages the program does not speak gets English, the
// one its players most likely read. A command-line code is taken as one such language.
std::string_view ChosenLanguage(const LanguageWishes& wishes, std::string_view setting,
                                std::span<const std::string> spoken);

}  // namespace quillox
