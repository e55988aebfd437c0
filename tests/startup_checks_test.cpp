// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_checks.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

TEST(ResolutionCheck, PassesOnly96To100) {
  // The expected messages below are the Czech ones, so a default-made Language speaks Czech.
  const auto czechError = [](int dpi) { return ResolutionError(dpi, Language{}); };
  // An empty result means the resolution is accepted; 95 and 101 below pin both ends of the range
  // from outside.
  for (int dpi : {96, 97, 98, 99, 100})
    EXPECT_FALSE(czechError(dpi)) << dpi;
  EXPECT_EQ(czechError(95),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 95 dpi.");
  EXPECT_EQ(czechError(101),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 101 dpi.");
  // A negative value is refused like any other and printed with its sign.
  EXPECT_EQ(czechError(-3),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno -3 dpi.");
}

// Each case starts a whole game on a simulated machine. A null errorBox stands for three outcomes
// at once: the game has not ended, there is no box text and the logo is shown.
TEST(StartUp, RefusesAMachineWithoutTheFontOrOutside96To100WithTheErrorBox) {
  struct Case {
    bool courier;
    int dpi;
    const char* errorBox;  // none: the game starts
  };
  for (const Case& c : {
           Case{true, 95, "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 95 dpi."},
           Case{true, 96, nullptr}, Case{true, 100, nullptr},
           Case{true, 101,
                "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 101 dpi."},
           Case{false, 96, "Chyba: Nelze načíst fonty!"},
           Case{false, 101, "Chyba: Nelze načíst fonty!"},  // the font is checked first
       }) {
    SCOPED_TRACE(testing::Message() << "courier " << c.courier << ", " << c.dpi << " dpi");
    // The fixture's constructor already runs Start(), so the result can be read without passing a
    // frame.
    test::GameFixture machine({.arguments = {}, .dpi = c.dpi, .courierInstalled = c.courier});
    Game& game = machine.game();
    EXPECT_EQ(game.Ended(), c.errorBox != nullptr);
    // Comparing optionals keeps "no box" apart from a box with an empty text.
    EXPECT_EQ(game.ErrorBoxText(),
              c.errorBox ? std::optional<std::string>(c.errorBox) : std::nullopt);
    EXPECT_EQ(game.world.flags.logoShown, c.errorBox == nullptr);
  }
}

// The match is by case and by position: "-nofullscreen" followed by "x" gives a window, while "x"
// followed by "-nofullscreen" stays full screen.
TEST(StartUp, OnlyTheExactFirstArgumentKeepsTheWindow) {
  struct Case {
    std::vector<std::string> arguments;
    bool fullScreen;
  };
  for (const Case& c :
       {Case{{"-nofullscreen"}, false}, Case{{"-nofullscreen", "x"}, false},
        Case{{"-NOFULLSCREEN"}, true}, Case{{"x", "-nofullscreen"}, true}, Case{{}, true}}) {
    test::GameFixture machine({.arguments = c.arguments});
    // The message tests for an empty list first, because front() on an empty vector is undefined.
    EXPECT_EQ(machine.machine().screen.FullScreen(), c.fullScreen)
        << (c.arguments.empty() ? "no argument" : c.arguments.front());
    EXPECT_EQ(machine.game().Caption(), "Quillox");
  }
}

// The settings' picture mode starts the game unless a first argument says otherwise; the aspect
// given at start (--aspect) wins over the settings' one for the run. Neither is written back.
TEST(StartUp, TheSettingsChooseThePictureUnlessTheCommandLineSays) {
  struct Case {
    const char* stored;  // the settings file's further lines
    std::vector<std::string> arguments;
    // With nullopt the settings' pomer line decides, or the default square pixels when there is
    // none.
    std::optional<PictureAspect> aspect;
    bool fullScreen;
    PixelShape shape;
  };
  for (const Case& c : {
           Case{"", {}, std::nullopt, true, PixelShape::kSquare},
           Case{"obraz=0\n", {}, std::nullopt, false, PixelShape::kSquare},
           Case{"obraz=1\npomer=1\n", {}, std::nullopt, true, PixelShape::kTall},
           Case{"obraz=1\n", {"-nofullscreen"}, std::nullopt, false, PixelShape::kSquare},
           Case{"obraz=0\n", {"--fullscreen"}, std::nullopt, true, PixelShape::kSquare},
           Case{"obraz=0\n", {"-NOFULLSCREEN"}, std::nullopt, true, PixelShape::kSquare},
           Case{"pomer=1\n", {}, PictureAspect::kSquarePixels, true, PixelShape::kSquare},
           Case{"pomer=0\n", {}, PictureAspect::kFourThree, true, PixelShape::kTall},
       }) {
    const std::string text = std::string("[Quillox]\n") + c.stored;
    SCOPED_TRACE(testing::Message() << text << testing::PrintToString(c.arguments));
    // GameFixture starts its game on a storage the test cannot fill beforehand, so the machine is
    // built by hand here. The storage is declared first and therefore outlives the machine.
    MemorySettingsStorage storage(text);
    HeadlessMachine machine({.arguments = c.arguments, .aspect = c.aspect}, storage);
    machine.Start();
    EXPECT_EQ(machine.screen.FullScreen(), c.fullScreen);
    EXPECT_EQ(machine.screen.Shape(), c.shape);
    // The setting must keep the file's value even when an argument overrides it: obraz=0 with
    // --fullscreen fills the screen, yet settings.fullScreen stays false. A file without an obraz
    // line counts as true.
    EXPECT_EQ(machine.Program().world.shell.settings.fullScreen,
              text.find("obraz=0") == std::string::npos);
    EXPECT_EQ(storage.writes, 0);
  }
}

}  // namespace
}  // namespace quillox
