// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the command line, the settings, the desktop's variables as
// gettext reads them, English for a desktop language without a catalogue, Czech without any.
#include "core/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "media/language.h"

namespace quillox {
namespace {

const std::vector<std::string> kSpoken = {"cs", "en", "de"};

TEST(LanguageChoice, FollowsTheCommandLineTheSettingsThenTheDesktop) {
  struct Case {
    LanguageWishes wishes;
    std::string setting;
    std::string_view chosen;
  };
  const std::string automatic(kFollowTheDesktop);
  const Case cases[] = {
      // Nothing at all, as in the tests, or the C locale: the game's own Czech.
      {{}, automatic, "cs"},
      {{.lang = "C"}, automatic, "cs"},
      {{.lang = "POSIX"}, automatic, "cs"},
      {{.lang = "C.UTF-8"}, automatic, "cs"},
      // gettext ignores LANGUAGE while the locale is C.
      {{.language = "de", .lang = "C.UTF-8"}, automatic, "cs"},
      {{.language = "de"}, automatic, "cs"},
      // The locale: LC_ALL, then LC_MESSAGES, then LANG; codeset, modifier and country go.
      {{.lang = "de_DE.UTF-8"}, automatic, "de"},
      {{.lang = "de_AT.UTF-8@euro"}, automatic, "de"},
      {{.lang = "en_GB"}, automatic, "en"},
      {{.lang = "cs_CZ.UTF-8"}, automatic, "cs"},
      {{.lcMessages = "de_CH.UTF-8", .lang = "cs_CZ.UTF-8"}, automatic, "de"},
      {{.lcAll = "en_US.UTF-8", .lcMessages = "de_DE.UTF-8", .lang = "cs_CZ.UTF-8"},
       automatic,
       "en"},
      {{.lcAll = "C", .lcMessages = "de_DE.UTF-8"}, automatic, "cs"},
      // LANGUAGE's list, in its order, over the locale; empty entries skipped.
      {{.language = "fr:de:en", .lang = "en_US.UTF-8"}, automatic, "de"},
      {{.language = "::en_AU:de", .lang = "de_DE.UTF-8"}, automatic, "en"},
      // A desktop language without a catalogue: English.
      {{.lang = "fr_FR.UTF-8"}, automatic, "en"},
      {{.language = "fr:it", .lang = "fr_FR.UTF-8"}, automatic, "en"},
      // The settings' choice wins over the desktop; a code without a catalogue does not.
      {{.lang = "de_DE.UTF-8"}, "cs", "cs"},
      {{}, "de", "de"},
      {{.lang = "de_DE.UTF-8"}, "xx", "de"},
      {{}, "", "cs"},
      // The command line wins over both, read as one desktop language.
      {{.thisRun = "en", .lang = "de_DE.UTF-8"}, "de", "en"},
      {{.thisRun = "de_AT.UTF-8"}, "cs", "de"},
      {{.thisRun = "C", .lang = "de_DE.UTF-8"}, "de", "cs"},
      {{.thisRun = "fr"}, "de", "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenLanguage(c.wishes, c.setting, kSpoken), c.chosen)
        << "run '" << c.wishes.thisRun << "' LANGUAGE '" << c.wishes.language << "' LC_ALL '"
        << c.wishes.lcAll << "' LC_MESSAGES '" << c.wishes.lcMessages << "' LANG '" << c.wishes.lang
        << "', setting '" << c.setting << "'";
  }
}

TEST(LanguageChoice, TheProgramSpeaksCzechThenEveryCatalogueOfLinguas) {
  const auto codes = Language::Codes();
  EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.end()), kSpoken);
  for (const std::string& code : kSpoken)
    EXPECT_EQ(Language::Named(code).Code(), code);
  EXPECT_EQ(Language::Named("xx").Code(), "cs");
  EXPECT_EQ(Language::Named("cs").Catalogue(), nullptr);
}

}  // namespace
}  // namespace quillox
