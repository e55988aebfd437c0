// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language_choice.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "media/language.h"

namespace quillox {
namespace {

// Settles on one code by trying each request in turn and returning at the first that answers.
// ChosenLanguage handles the run's code and the setting itself and leaves the rest to
// DesktopLanguage; both narrow a locale through Matching, which looks codes up with Spoken.
// Nothing is stored between calls.
constexpr std::string_view kFallback = "en";

bool NoLanguage(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The view returned points into the matching string of `spoken`, not into `code`, so it stays
// valid as long as those strings do, even when the locale text is gone.
std::optional<std::string_view> Spoken(std::string_view code, std::span<const std::string> spoken) {
  const auto found = std::find(spoken.begin(), spoken.end(), code);
  if (found == spoken.end()) return std::nullopt;
  return *found;
}

// "de_AT.UTF-8@euro" asks for "de_AT", then "de".
std::optional<std::string_view> Matching(std::string_view locale,
                                         std::span<const std::string> spoken) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (auto found = Spoken(locale, spoken)) return found;
  return Spoken(locale.substr(0, locale.find('_')), spoken);
}

std::vector<std::string_view> SplitColons(std::string_view list) {
  std::vector<std::string_view> parts;
  while (!list.empty()) {
    // Without a colon, find gives npos and min makes it the rest of the list. Empty items are
    // skipped: "de::cs" gives "de" and "cs".
    const std::size_t end = std::min(list.find(':'), list.size());
    if (end > 0) parts.push_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return parts;
}

std::string_view DesktopLanguage(const LanguageWishes& wishes,
                                 std::span<const std::string> spoken) {
  std::string_view locale = wishes.lcAll;
  if (locale.empty()) locale = wishes.lcMessages;
  if (locale.empty()) locale = wishes.lang;
  // Tested before LANGUAGE is read, so LANG=C with LANGUAGE=de still gives Czech.
  if (NoLanguage(locale)) return kCzech;
  std::vector<std::string_view> asked = SplitColons(wishes.language);
  if (asked.empty()) asked.push_back(locale);
  for (std::string_view one : asked) {
    if (auto found = Matching(one, spoken)) return *found;
  }
  return Spoken(kFallback, spoken).value_or(kCzech);
}

}  // namespace

std::string_view ChosenLanguage(const LanguageWishes& wishes, std::string_view setting,
                                std::span<const std::string> spoken) {
  if (!wishes.thisRun.empty()) {
    if (NoLanguage(wishes.thisRun)) return kCzech;
    // A run's code that is not spoken ends here in the fallback; the setting is not consulted.
    return Matching(wishes.thisRun, spoken).value_or(Spoken(kFallback, spoken).value_or(kCzech));
  }
  if (setting != kFollowTheDesktop) {
    // The setting must match a code exactly; one no longer in `spoken` falls through to the
    // desktop's.
    if (auto found = Spoken(setting, spoken)) return *found;
  }
  return DesktopLanguage(wishes, spoken);
}

}  // namespace quillox
