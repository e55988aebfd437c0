// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_bindings.h"

#include <gtest/gtest.h>

#include "core/key_names.h"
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
  for (const std::string& code : Language::Codes()) {
    const Language language = Language::Named(code);
    for (int key = 1; key < kPhysicalKeyCount; ++key) {
      const auto physical = static_cast<uint16_t>(key);
      if (!IsBindableKey(physical)) continue;
      KeyBindings bindings;
      bindings.keys = {physical, physical, physical, physical, physical};
      for (const std::string& line : HelpKeyLines(bindings, language)) {
        EXPECT_EQ(LetterCount(line), kHelpLineLetters) << code << ": " << line;
      }
    }
  }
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
