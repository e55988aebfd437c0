// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the game shows, by role, in one place: the game's own Czech, each marked for
// xgettext (scripts/update-pot) so that po/quillox.pot lists them for the translators. A text is
// drawn through the language in use (Canvas::Tr, Language::Tr), never as it stands here, except
// in Czech. The words of the help pages are a table of their own (screens/help_text.cpp).
//
// The comments starting "TRANSLATORS:" go into the catalogue beside their text.
#include <array>
#include <string_view>

#include "media/message_catalogue.h"

namespace quillox::text {

// The window.
inline constexpr std::string_view kTitle = "Quillox";
// TRANSLATORS: added to the window's title while another program has the keyboard; the game
// stands still meanwhile. Keep the blank at its start.
inline constexpr Message kInactiveCaptionSuffix = Translatable(" [Pauza]");

// Start-up refusals, in an error box.
inline constexpr Message kNoFont = Translatable("Chyba: Nelze načíst fonty!");
// TRANSLATORS: %d is the desktop's resolution in dots per inch.
inline constexpr Message kResolution = Translatable(
    "Chyba: Program je optimalizován na 96 dpi. "
    "Nyní máte nastaveno %d dpi.");

// The main menu, top to bottom.
// TRANSLATORS: the main menu's lines, centred; at most 30 letters each.
inline constexpr std::array<Message, 6> kMenuLines = {
    Translatable("main menu", "NOVÁ HRA"),       Translatable("main menu", "NASTAVENÍ"),
    Translatable("main menu", "NEJLEPŠÍ HRÁČI"), Translatable("main menu", "NÁPOVĚDA"),
    Translatable("main menu", "DEMO"),           Translatable("main menu", "KONEC")};

// The foot of the menu-like screens.
inline constexpr Message kPressEsc = Translatable("Stiskni ESC...");

// The settings screen: a label, then the name of the value.
// TRANSLATORS: a settings line's label, followed by its value; keep the blank at its end. A
// label and its longest value together take at most 40 letters.
inline constexpr Message kControlLabel = Translatable("OVLÁDÁNÍ: ");
inline constexpr std::array<Message, 3> kControlDevices = {
    Translatable("KLÁVESNICE"), Translatable("MYŠKA"), Translatable("JOYSTICK")};
// TRANSLATORS: a settings line's label; keep the blank at its end.
inline constexpr Message kSpeedLabel = Translatable("RYCHLOST HRY: ");
inline constexpr std::array<Message, 3> kGameSpeeds = {
    Translatable("POMALÁ"), Translatable("NORMÁLNÍ"), Translatable("RYCHLÁ")};
// TRANSLATORS: a settings line's label; keep the blank at its end.
inline constexpr Message kSoundsLabel = Translatable("ZVUKY: ");
// TRANSLATORS: the sounds' two values: on ("ANO", yes) and off ("NE", no).
inline constexpr Message kYes = Translatable("ANO");
inline constexpr Message kNo = Translatable("NE");
// TRANSLATORS: a settings line's label; keep the blank at its end. The languages follow it, each
// in its own name, and "AUTOMATICKY" (follow the desktop) in yours.
inline constexpr Message kLanguageLabel = Translatable("JAZYK: ");
inline constexpr Message kAutomaticLanguage = Translatable("AUTOMATICKY");
// TRANSLATORS: the name of your language in your language, in capitals ("ENGLISH", "DEUTSCH"):
// the settings screen shows it whatever language the game speaks.
inline constexpr Message kOwnLanguageName = Translatable("the language's own name", "ČEŠTINA");

// TRANSLATORS: the settings screen's last line, which opens its second page.
inline constexpr Message kFurtherSettings = Translatable("DALŠÍ NASTAVENÍ...");

// The settings screen's second page.
// TRANSLATORS: a settings line's label, followed by a volume from 0 (silent) to 10; keep the
// blank at its end.
inline constexpr Message kMusicVolumeLabel = Translatable("HUDBA: ");
// TRANSLATORS: the sound effects' volume, as the music's; keep the blank at its end.
inline constexpr Message kEffectsVolumeLabel = Translatable("EFEKTY: ");
// TRANSLATORS: a settings line's label; keep the blank at its end. Its values: the game in a
// window, or on the whole screen.
inline constexpr Message kPictureLabel = Translatable("OBRAZ: ");
inline constexpr std::array<Message, 2> kPictureModes = {Translatable("OKNO"),
                                                         Translatable("CELÁ OBRAZOVKA")};
// TRANSLATORS: a settings line's label, followed by "16:10" (square pixels) or "4:3" (the
// picture as the monitors of the 1990s showed it); keep the blank at its end.
inline constexpr Message kAspectLabel = Translatable("POMĚR STRAN: ");
inline constexpr std::array<std::string_view, 2> kAspects = {"16:10", "4:3"};

// The player's own keys.
// TRANSLATORS: the second settings page's line that opens the keys' screen.
inline constexpr Message kKeysLine = Translatable("KLÁVESY...");
// TRANSLATORS: the keys' screen: each action's label, followed by its key's name; keep the blank
// at its end. A label with its key takes at most 30 letters (key names take up to 12).
inline constexpr std::array<Message, 5> kKeyActionLabels = {
    Translatable("keys screen", "VLEVO: "), Translatable("keys screen", "VPRAVO: "),
    Translatable("keys screen", "ODPAL: "), Translatable("keys screen", "PAUZA: "),
    Translatable("keys screen", "ZTLUMENÍ: ")};
// TRANSLATORS: the keys' screen's line that puts back the keys the game comes with.
inline constexpr Message kDefaultKeys = Translatable("VÝCHOZÍ");
// In place of the action's key while the keys' screen waits for the new one.
inline constexpr std::string_view kAwaitedKey = "?";
// TRANSLATORS: at the foot of the keys' screen while it waits for a key; at most 40 letters.
inline constexpr Message kPressNewKey = Translatable("STISKNI NOVOU KLÁVESU...");
// TRANSLATORS: for a moment when the key pressed already does another action; at most 40 letters.
inline constexpr Message kKeyInUse = Translatable("TA KLÁVESA UŽ JE POUŽITÁ");
// TRANSLATORS: for a moment when the key pressed is Esc, Enter or F11, which keep their meaning;
// at most 40 letters.
inline constexpr Message kKeyFixed = Translatable("TUTO KLÁVESU NELZE ZMĚNIT");

// The hidden settings screen: each label is followed directly by its number.
// TRANSLATORS: each is followed directly by a number of up to six digits.
inline constexpr std::array<Message, 4> kHiddenSettingLabels = {
    Translatable("MÍČKY OD ZAČÁTKU:"), Translatable("SKÓRE OD ZAČÁTKU:"),
    Translatable("ZAČÍT V LEVELU:"), Translatable("CYKLUS BONUSŮ:")};

// The level packs: the list NOVÁ HRA opens when there is more than the built-in set.
// TRANSLATORS: the name of the fifty levels the game carries, in the list of level packs; at most
// 24 letters.
inline constexpr Message kBuiltInPackName = Translatable("PŮVODNÍ ÚROVNĚ");
// TRANSLATORS: the heading of the list of level packs; at most 40 letters.
inline constexpr Message kPackChooserTitle = Translatable("VYBER SADU ÚROVNÍ");
// The chooser's last line, under the packs.
inline constexpr Message kPackChooserEditor = Translatable("EDITOR ÚROVNÍ...");
// TRANSLATORS: before why a level pack cannot be played, in its line of the list; keep the blank
// at its end.
inline constexpr Message kPackProblem = Translatable("VADNÁ SADA: ");

// The high-score table and the name entry.
inline constexpr Message kHighScoresTitle = Translatable("high-score table", "NEJLEPŠÍ HRÁČI");
// TRANSLATORS: above the name being typed; the name holds only A-Z, 0-9 and blanks.
inline constexpr Message kNamePrompt = Translatable("NAPIŠ SVÉ JMÉNO:");
inline constexpr std::string_view kNameCursor = "_";

// The help pages' page number: "Strana 3/9", the page and the count filled in.
// TRANSLATORS: before the help page's number, as in "Strana 3/9"; keep the blank at its end.
inline constexpr Message kHelpPage = Translatable("Strana ");
inline constexpr std::string_view kHelpPageOf = "/";

// Over the play field.
// TRANSLATORS: before the score, at the top of the play field; keep the blank at its end.
inline constexpr Message kScore = Translatable("SKÓRE: ");
// TRANSLATORS: before the level's number as a level starts; keep the blank at its end.
inline constexpr Message kLevel = Translatable("LEVEL ");
// TRANSLATORS: before the number of spare balls as a level starts; keep the blank at its end.
inline constexpr Message kBallsLeft = Translatable("MÍČKY ");
inline constexpr Message kDemo = Translatable("over play", "DEMO");
// A game played again from the table, where a demo says "DEMO".
inline constexpr Message kReplay = Translatable("over play", "REPLAY");
// The table's notice for a row whose game cannot be played again.
inline constexpr Message kReplayNotAvailable =
    Translatable("high-score table", "REPLAY NENÍ K DISPOZICI");
inline constexpr Message kPaused = Translatable("PAUZA");
inline constexpr Message kGameOver = Translatable("KONEC HRY");
// TRANSLATORS: the last level is done; centred, at most 52 letters.
inline constexpr Message kGameCompleted = Translatable("ÚSPĚŠNĚ JSI DOKONČIL HRU QUILLOX!");
// TRANSLATORS: before the running bonus's name; keep the blank at its end.
inline constexpr Message kBonus = Translatable("BONUS: ");
// The running bonus (playfield/bonus.cpp).
inline constexpr Message kWidePaddleBonus = Translatable("ŠIROKÁ PÁLKA");
inline constexpr Message kDoubleScoreBonus = Translatable("SKÓRE X2");
inline constexpr Message kSuperBallBonus = Translatable("SUPER MÍČEK");

// The level editor (screens/level_editor.cpp).
// TRANSLATORS: the level editor's heading over the packs it can edit.
inline constexpr Message kEditorChoiceTitle = Translatable("EDITOR ÚROVNÍ");
// TRANSLATORS: the editor's first choice: a pack of one empty level; at most 40 letters.
inline constexpr Message kEditorNewPack = Translatable("NOVÝ BALÍČEK");
// TRANSLATORS: the name a new pack starts with, until the player names it; at most 20 letters.
inline constexpr Message kEditorNewPackName = Translatable("MŮJ BALÍČEK");
// TRANSLATORS: before the level shown and the pack's count, as in "ÚROVEŇ 3/12"; keep the blank
// at its end.
inline constexpr Message kEditorLevel = Translatable("ÚROVEŇ ");
// TRANSLATORS: the editor's short key hints, two lines of at most 48 letters (the first, after
// the picture of the brick chosen) and 52 letters; keep the key names (S, T, F2, ...) as they
// are.
inline constexpr Message kEditorHints = Translatable("S POSUN  T HRAJ  F2 JMÉNO  INS PŘIDAT");
inline constexpr Message kEditorMoreHints =
    Translatable("PGUP/PGDN ÚROVEŇ  CTRL+Z ZPĚT  CTRL+S ULOŽIT  ESC");
// TRANSLATORS: the editor asks before removing the level shown. A (yes) and N (no) answer; Y
// and J are taken as yes too. At most 52 letters.
inline constexpr Message kEditorRemoveAsk = Translatable("ODSTRANIT TUTO ÚROVEŇ? A/N");
// TRANSLATORS: the editor asks before leaving a pack with unsaved changes: A saves, N drops
// them, Esc stays; Y and J are taken as yes too. At most 52 letters.
inline constexpr Message kEditorLeaveAsk = Translatable("ULOŽIT ZMĚNY? A/N/ESC");
// TRANSLATORS: before the pack's name being typed; keep the blank at its end. With 24 letters of
// name it takes at most 52.
inline constexpr Message kEditorNamePrompt = Translatable("JMÉNO BALÍČKU: ");
// TRANSLATORS: when the name typed for the pack is another pack's; at most 52 letters.
inline constexpr Message kEditorNameTaken = Translatable("TO JMÉNO UŽ MÁ JINÝ BALÍČEK");
// TRANSLATORS: before the pack's author being typed, after its name; keep the blank at its end.
// With 24 letters of name it takes at most 52.
inline constexpr Message kEditorAuthorPrompt = Translatable("AUTOR: ");
// TRANSLATORS: before where the pack was saved; keep the blank at its end.
inline constexpr Message kEditorSaved = Translatable("ULOŽENO: ");
// TRANSLATORS: before why the pack could not be saved (in English); keep the blank at its end.
inline constexpr Message kEditorSaveFailed = Translatable("NELZE ULOŽIT: ");
// TRANSLATORS: before the number of a level without bricks, which a pack may not hold; keep the
// blank at its end.
inline constexpr Message kEditorEmptyLevel = Translatable("ÚROVEŇ BEZ KOSTEK: ");

}  // namespace quillox::text
