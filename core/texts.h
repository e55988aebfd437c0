// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the game shows, by role, in one place, so that a translation can one day be added
// without touching a rule. The words of the help pages are a table of their own
// (screens/help_text.cpp).
#include <array>
#include <string_view>

namespace quillox::text {

// The window.
inline constexpr std::string_view kTitle = "Quillox";
inline constexpr std::string_view kInactiveCaptionSuffix = " [Pauza]";

// Start-up refusals.
inline constexpr std::string_view kNoFont = "Chyba: Nelze načíst fonty!";
inline constexpr std::string_view kResolutionBefore =
    "Chyba: Program je optimalizován na 96 dpi. "
    "Nyní máte nastaveno ";
inline constexpr std::string_view kResolutionAfter = " dpi.";

// The main menu, top to bottom.
inline constexpr std::array<std::string_view, 6> kMenuLines = {
    "NOVÁ HRA", "NASTAVENÍ", "NEJLEPŠÍ HRÁČI", "NÁPOVĚDA", "DEMO", "KONEC"};

// The foot of the menu-like screens.
inline constexpr std::string_view kPressEsc = "Stiskni ESC...";

// The settings screen: a label, then the name of the value.
inline constexpr std::string_view kControlLabel = "OVLÁDÁNÍ: ";
inline constexpr std::array<std::string_view, 3> kControlDevices = {"KLÁVESNICE", "MYŠKA",
                                                                    "JOYSTICK"};
inline constexpr std::string_view kSpeedLabel = "RYCHLOST HRY: ";
inline constexpr std::array<std::string_view, 3> kGameSpeeds = {"POMALÁ", "NORMÁLNÍ", "RYCHLÁ"};
inline constexpr std::string_view kSoundsLabel = "ZVUKY: ";
inline constexpr std::string_view kYes = "ANO";
inline constexpr std::string_view kNo = "NE";

// The hidden settings screen: each label is followed directly by its number.
inline constexpr std::array<std::string_view, 4> kHiddenSettingLabels = {
    "MÍČKY OD ZAČÁTKU:", "SKÓRE OD ZAČÁTKU:", "ZAČÍT V LEVELU:", "CYKLUS BONUSŮ:"};

// The high-score table and the name entry.
inline constexpr std::string_view kHighScoresTitle = "NEJLEPŠÍ HRÁČI";
inline constexpr std::string_view kNamePrompt = "NAPIŠ SVÉ JMÉNO:";
inline constexpr std::string_view kNameCursor = "_";

// The help pages' page number: "Strana 3/9", the page and the count filled in.
inline constexpr std::string_view kHelpPage = "Strana ";
inline constexpr std::string_view kHelpPageOf = "/";

// Over the play field.
inline constexpr std::string_view kScore = "SKÓRE: ";
inline constexpr std::string_view kLevel = "LEVEL ";
inline constexpr std::string_view kBallsLeft = "MÍČKY ";
inline constexpr std::string_view kDemo = "DEMO";
inline constexpr std::string_view kPaused = "PAUZA";
inline constexpr std::string_view kGameOver = "KONEC HRY";
inline constexpr std::string_view kGameCompleted = "ÚSPĚŠNĚ JSI DOKONČIL HRU QUILLOX!";
inline constexpr std::string_view kBonus = "BONUS: ";
// The running bonus (playfield/bonus.cpp).
inline constexpr std::string_view kWidePaddleBonus = "ŠIROKÁ PÁLKA";
inline constexpr std::string_view kDoubleScoreBonus = "SKÓRE X2";
inline constexpr std::string_view kSuperBallBonus = "SUPER MÍČEK";

}  // namespace quillox::text
