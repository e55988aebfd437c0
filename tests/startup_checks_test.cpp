// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_checks.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

TEST(FontCheck, FindsCourierInAnyLetterCaseOrItsMetricStandIns) {
  EXPECT_TRUE(HasCourierFamily({"DejaVu Sans", "COURIER"}));
  EXPECT_TRUE(HasCourierFamily({"Nimbus Mono PS"}));
  EXPECT_TRUE(HasCourierFamily({"liberation mono"}));
  EXPECT_FALSE(HasCourierFamily({"DejaVu Sans Mono", "Courier10 Pitch", "Nimbus Sans"}));
  EXPECT_FALSE(HasCourierFamily({}));
}

TEST(ResolutionCheck, PassesOnly96To100) {
  for (int dpi : {96, 97, 98, 99, 100})
    EXPECT_FALSE(ResolutionError(dpi)) << dpi;
  EXPECT_EQ(ResolutionError(95),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 95 dpi.");
  EXPECT_EQ(ResolutionError(101),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 101 dpi.");
  EXPECT_EQ(ResolutionError(-3),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno -3 dpi.");
}

TEST(StartUp, RefusesAResolutionOutside96To100WithTheErrorBox) {
  struct Case {
    int dpi;
    const char* errorBox;  // none: the game starts
  };
  for (const Case& c : {
           Case{95, "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 95 dpi."},
           Case{96, nullptr},
           Case{100, nullptr},
           Case{101, "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 101 dpi."},
       }) {
    SCOPED_TRACE(c.dpi);
    test::GameFixture machine({.arguments = {}, .dpi = c.dpi});
    Game& game = machine.game();
    EXPECT_EQ(game.Ended(), c.errorBox != nullptr);
    EXPECT_EQ(game.ErrorBoxText(),
              c.errorBox ? std::optional<std::string>(c.errorBox) : std::nullopt);
    EXPECT_EQ(game.world.flags.logoShown, c.errorBox == nullptr);
  }
}

TEST(StartUp, OnlyTheExactFirstArgumentKeepsTheWindow) {
  struct Case {
    std::vector<std::string> arguments;
    bool fullScreen;
  };
  for (const Case& c :
       {Case{{"-nofullscreen"}, false}, Case{{"-nofullscreen", "x"}, false},
        Case{{"-NOFULLSCREEN"}, true}, Case{{"x", "-nofullscreen"}, true}, Case{{}, true}}) {
    test::GameFixture machine({.arguments = c.arguments});
    EXPECT_EQ(machine.machine().screen.FullScreen(), c.fullScreen)
        << (c.arguments.empty() ? "no argument" : c.arguments.front());
    EXPECT_EQ(machine.game().Caption(), "Quillox");
  }
}

}  // namespace
}  // namespace quillox
