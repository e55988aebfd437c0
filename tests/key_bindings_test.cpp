// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_bindings.h"

#include <gtest/gtest.h>

#include "core/key_names.h"
#include "frontends/headless/scripted_input.h"
#include "media/language.h"
#include "media/utf8.h"
#include "screens/help_keys.h"
#include "screens/help_text.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

// The mute key is the settings' switch, and like leaving the settings it stores it at once.
TEST(KeyBindings, TheMuteKeyStoresTheSoundsAtOnce) {
  test::GameFixture fixture;
  fixture.SkipLogo();
  ASSERT_TRUE(fixture.world().shell.settings.soundOn);
  fixture.game().OnKeyDown(kKeyA + ('M' - 'A'), kPhysicalM);
  fixture.game().OnKeyUp(kKeyA + ('M' - 'A'), kPhysicalM);
  ASSERT_TRUE(fixture.settingsFile().text.has_value());
  EXPECT_NE(fixture.settingsFile().text->find("\nzvuk=0\n"), std::string::npos)
      << *fixture.settingsFile().text;
}

// Every key an action may take, at every action the help page lists, in every language, still
// fits the page's width: the dots fill each line to exactly that.
TEST(KeyBindings, TheHelpPagesKeysFitThePageWithAnyKey) {
  ScriptedInput keyboard;
  for (const std::string& code : Language::Codes()) {
    const Language language = Language::Named(code);
    for (int key = 1; key < kPhysicalKeyCount; ++key) {
      const auto physical = static_cast<uint16_t>(key);
      if (!IsBindableKey(physical)) continue;
      KeyBindings bindings;
      bindings.keys = {physical, physical, physical, physical, physical};
      for (const std::string& line : HelpKeyLines(bindings, keyboard, language)) {
        EXPECT_EQ(LetterCount(line), kHelpLineLetters) << code << ": " << line;
      }
    }
  }
}

// A letter key is named by what the layout in force types there: the key a US keyboard calls Y
// is Z on a Czech or German one. Keys other than letters keep their names.
TEST(KeyBindings, LettersAreNamedByTheLayout) {
  struct Qwertz : ScriptedInput {
    uint16_t KeyTypedAt(uint16_t physicalKey) override {
      if (physicalKey == kPhysicalA + ('Y' - 'A')) return kKeyZ;
      if (physicalKey == kPhysicalZ) return kKeyA + ('Y' - 'A');
      return ScriptedInput::KeyTypedAt(physicalKey);
    }
  };
  ScriptedInput us;
  Qwertz qwertz;
  const Language czech;
  const uint16_t yPlace = kPhysicalA + ('Y' - 'A');
  EXPECT_EQ(KeyName(yPlace, us, czech), "Y");
  EXPECT_EQ(KeyName(yPlace, qwertz, czech), "Z");
  EXPECT_EQ(KeyName(kPhysicalZ, qwertz, czech), "Y");
  EXPECT_EQ(KeyName(kPhysicalP, qwertz, czech), "P");
  EXPECT_EQ(KeyName(kPhysical1, qwertz, czech), "1");
  EXPECT_EQ(KeyName(kPhysicalLeft, qwertz, czech), "ŠIPKA VLEVO");
  EXPECT_EQ(KeyName(kPhysicalLeft, qwertz, Language::Named("en")), "LEFT ARROW");
}

// The keys the game fixes are never an action's, whatever the screen or the file is offered.
TEST(KeyBindings, FixedAndNamelessKeysCannotBeBound) {
  for (const uint16_t key : {kPhysicalEsc, kPhysicalEnter, kPhysicalKeypadEnter, kPhysicalF11}) {
    EXPECT_TRUE(IsFixedKey(key)) << key;
    EXPECT_FALSE(IsBindableKey(key)) << key;
  }
  EXPECT_FALSE(IsBindableKey(0));
  EXPECT_FALSE(IsBindableKey(200));
  EXPECT_TRUE(IsBindableKey(kPhysicalLeftShift));
  EXPECT_TRUE(BindingsUsable(KeyBindings{}));
  KeyBindings twice;
  twice.Of(KeyAction::kMute) = twice.Of(KeyAction::kPause);
  EXPECT_FALSE(BindingsUsable(twice));
}

}  // namespace
}  // namespace quillox
