// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_keys.h"

#include <array>

#include "core/key_names.h"
#include "media/language.h"
#include "media/utf8.h"
#include "screens/help_text.h"

namespace quillox {
namespace {

// TRANSLATORS: what each key does, after its name on the help page's list of keys; at most 17
// letters each.
constexpr std::array<Message, 5> kHelpKeyActions = {
    Translatable("help keys", "pálka vlevo"), Translatable("help keys", "pálka vpravo"),
    Translatable("help keys", "první odpal míčku"), Translatable("help keys", "pauza"),
    Translatable("help keys", "konec")};
// Kept in step with the first four texts above: one index picks both the key and its description.
// The fifth text has no entry here because Esc is fixed.
constexpr std::array<KeyAction, 4> kListedActions = {KeyAction::kLeft, KeyAction::kRight,
                                                     KeyAction::kLaunch, KeyAction::kPause};

std::string DottedLine(const std::string& key, std::string_view action) {
  const std::string bracketed = "[" + key + "]";
  // Counted in letters, not bytes: "první odpal míčku" is 17 letters but 20 bytes in UTF-8, so
  // byte counts would leave its line three dots short.
  const std::size_t used = LetterCount(bracketed) + LetterCount(action);
  // The subtraction is unsigned and would wrap to a huge count after a long key name, so a line
  // already full gets one dot and runs past the width.
  const std::size_t dots = used < kHelpLineLetters ? kHelpLineLetters - used : 1;
  return bracketed + std::string(dots, '.') + std::string(action);
}

}  // namespace

bool HelpNamesOtherKeys(const KeyBindings& bindings) {
  // Default-constructed bindings stand for the game's own keys.
  const KeyBindings defaults;
  for (const KeyAction action : kListedActions) {
    if (bindings.Of(action) != defaults.Of(action)) return true;
  }
  return false;
}

std::vector<std::string> HelpKeyLines(const KeyBindings& bindings, InputDevice& keyboard,
                                      const Language& language) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kListedActions.size(); ++i) {
    lines.push_back(DottedLine(KeyName(bindings.Of(kListedActions[i]), keyboard, language),
                               language.Tr(kHelpKeyActions[i])));
  }
  lines.push_back(DottedLine("Esc", language.Tr(kHelpKeyActions.back())));
  return lines;
}

}  // namespace quillox
