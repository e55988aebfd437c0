// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game calls each physical key it lets the player bind: the letter or sign on a US
// keyboard's keycap, and the words for the others, translated.
#include <cstdint>
#include <string>

namespace quillox {

class Language;

class InputDevice;

// Whether the game has a name for the key (and so lets an action take it).
bool HasKeyName(uint16_t physicalKey);
// The key's name in `language`, "?" for a key without one. A letter key is named by the letter
// the keyboard's layout gives it (Z and Y trade places on a Czech or German keyboard). The font
// has no arrows, so the arrow keys are named in words.
std::string KeyName(uint16_t physicalKey, InputDevice& keyboard, const Language& language);

}  // namespace quillox
