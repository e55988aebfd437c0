// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor as the player meets it: opened with E on the menu, driven by keys, mouse and
// pad, trying a level and coming back where it was, saving into the player's folder (never over
// a built-in or shipped pack) and asking before unsaved changes are lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/pack_file_name.h"
#include "core/texts.h"
#include "media/canvas_font.h"
#include "media/language.h"
#include "media/level_text.h"
#include "media/text_styles.h"
#include "media/utf8.h"
#include "playfield/level_loader.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

using Step = EditorSession::Step;

class LevelEditor : public testing::Test {
 protected:
  LevelEditor() { fixture_.SkipLogo(); }

  Game& game() { return fixture_.game(); }
  Shell& TheShell() { return fixture_.world().shell; }
  EditorSession& Session() { return TheShell().editor; }
  const PackEditing& Editing() { return *Session().editing; }
  ModeFlags& Flags() { return fixture_.world().flags; }
  HeadlessMachine& machine() { return fixture_.machine(); }

  // A key typed: down and up, at its place on a US keyboard.
  void Type(uint16_t key) {
    game().OnKeyDown(key, PhysicalKeyOnUsKeyboard(key));
    game().OnKeyUp(key, PhysicalKeyOnUsKeyboard(key));
  }
  void TypeEach(std::string_view keys) {
    for (const char key : keys)
      Type(static_cast<uint16_t>(key));
  }
  // A key known only by its place (Delete, Insert, PgUp, PgDn).
  void TypePlace(uint16_t physicalKey) {
    game().OnKeyDown(0, physicalKey);
    game().OnKeyUp(0, physicalKey);
  }
  void WithCtrl(const std::function<void()>& typing) {
    game().OnKeyDown(0, kPhysicalLeftCtrl);
    typing();
    game().OnKeyUp(0, kPhysicalLeftCtrl);
  }
  void Pad(uint16_t padKey) {
    game().OnKeyDown(padKey, 0);
    game().OnKeyUp(padKey, 0);
  }

  // The player's packs and a shipped one beside the built-in set, as the shelf lists them.
  void ShelveSomePacks() {
    PackChoice& packs = TheShell().packs;
    PackEntry builtIn;
    builtIn.info = {"PŮVODNÍ ÚROVNĚ", "Quillox", ""};
    builtIn.levelCount = 50;
    PackEntry shipped;
    shipped.origin = PackOrigin::kShipped;
    shipped.path = "/usr/share/games/quillox/levels/stones.txt";
    shipped.info = {"Stones", "Jana", ""};
    shipped.pack = {shipped.info, {{{" 5"}}, {{" 66"}}}};
    shipped.levelCount = 2;
    PackEntry broken;
    broken.origin = PackOrigin::kPlayer;
    broken.path = "levels/broken.txt";
    broken.problem = "levels/broken.txt:2:1: no name";
    PackEntry mine;
    mine.origin = PackOrigin::kPlayer;
    mine.path = "levels/mine.txt";
    mine.info = {"Mine", "", ""};
    mine.pack = {mine.info, {{{" 7"}}}};
    mine.levelCount = 1;
    packs.packs = {builtIn, shipped, broken, mine};
  }

  // E on the menu, then the line `choice` of the list (0: a new pack).
  void Open(int choice = 0) {
    Type('E');
    ASSERT_EQ(Session().step, Step::kChoosing);
    for (int down = 0; down < choice; ++down)
      Type(kKeyDown);
    Type(kKeyEnter);
    ASSERT_EQ(Session().step, Step::kEditing);
  }

  std::string Row(int row) { return Editing().ShownLevel().rows[static_cast<std::size_t>(row)]; }

  test::GameFixture fixture_;
};

TEST_F(LevelEditor, OpensWithEOnTheMenuAndListsWhatCanBeEdited) {
  ShelveSomePacks();
  Type('E');
  EXPECT_TRUE(Flags().editorShown);
  EXPECT_TRUE(Flags().menuActive);
  ASSERT_EQ(Session().step, Step::kChoosing);
  // A new pack, then every pack that can be played: the broken one cannot be edited.
  EXPECT_EQ(Session().choices, (std::vector<std::size_t>{0, 1, 3}));
  fixture_.Frames(16);
  std::vector<std::string> drawn;
  for (const DrawnText& text : game().display.LastCanvas().Drawn())
    drawn.push_back(text.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"EDITOR ÚROVNÍ", "NOVÝ BALÍČEK", "PŮVODNÍ ÚROVNĚ",
                                             "Stones", "Mine", "Stiskni ESC..."}));
  // The menu itself takes no key meanwhile, and Esc goes back to it.
  Type(kKeyDown);
  EXPECT_EQ(TheShell().state.menuCursor, 0);
  Type(kKeyEsc);
  EXPECT_FALSE(Flags().editorShown);
  EXPECT_EQ(Session().step, Step::kClosed);
  EXPECT_TRUE(Flags().menuActive);
}

// After the logo ends by itself the letters still go to the secret buffer; E must not open the
// editor then.
TEST(LevelEditorOpening, ELeavesTheSecretBufferItsLetters) {
  test::GameFixture fixture;
  fixture.Frames(100, 200);
  ASSERT_TRUE(fixture.world().flags.menuActive);
  ASSERT_TRUE(fixture.world().flags.logoShown);
  fixture.game().OnKeyDown('E', PhysicalKeyOnUsKeyboard('E'));
  fixture.game().OnKeyUp('E', PhysicalKeyOnUsKeyboard('E'));
  EXPECT_FALSE(fixture.world().flags.editorShown);
  EXPECT_EQ(fixture.world().shell.hidden.secretBuffer, "E");
}

TEST_F(LevelEditor, KeysBuildALevel) {
  Open();
  EXPECT_EQ(Editing().Pack().info.name, "MŮJ BALÍČEK");
  Type('3');  // chooses the kind and places it
  Type(kKeyRight);
  Type(kKeySpace);
  Type(kKeyRight);
  Type(kKeyEnter);
  Type(kKeyRight);
  Type('9');
  EXPECT_EQ(Row(0), " 3339          ");
  Type(kKeyBackspace);
  Type(kKeyLeft);
  TypePlace(kPhysicalDelete);
  Type(kKeyLeft);
  Type('0');
  EXPECT_EQ(Row(0), " 3             ");
  Type(kKeyDown);
  Type('S');
  EXPECT_TRUE(Editing().RowSlides(1));
  EXPECT_FALSE(Editing().RowSlides(0));
  EXPECT_EQ(Editing().Cursor(), (GridCell{1, 1}));
  EXPECT_EQ(Editing().UndoDepth(), 8u);
  EXPECT_TRUE(Editing().Changed());
  // Ctrl+Z takes back the sliding mark, Ctrl+Y makes it again.
  WithCtrl([this] { Type('Z'); });
  EXPECT_FALSE(Editing().RowSlides(1));
  WithCtrl([this] { Type('Y'); });
  EXPECT_TRUE(Editing().RowSlides(1));
}

TEST_F(LevelEditor, KeysAddRemoveAndReorderLevels) {
  Open();
  Type('1');
  TypePlace(kPhysicalInsert);
  Type('2');
  Type('N');
  Type('3');
  ASSERT_EQ(Editing().LevelCount(), 3u);
  EXPECT_EQ(Editing().LevelShown(), 2u);
  TypePlace(kPhysicalPageUp);
  TypePlace(kPhysicalPageUp);
  TypePlace(kPhysicalPageUp);
  EXPECT_EQ(Editing().LevelShown(), 0u);
  TypePlace(kPhysicalPageDown);
  EXPECT_EQ(Row(0)[1], '2');
  // Ctrl+PgDn moves the level shown later, and it stays shown.
  WithCtrl([this] { TypePlace(kPhysicalPageDown); });
  EXPECT_EQ(Editing().LevelShown(), 2u);
  const auto firstCells = [this] {
    std::string cells;
    for (const PackLevel& level : Editing().Pack().levels)
      cells += level.rows[0][1];
    return cells;
  };
  EXPECT_EQ(firstCells(), "132");
  // Ctrl+Delete asks once; N keeps the level, A removes it.
  WithCtrl([this] { TypePlace(kPhysicalDelete); });
  EXPECT_EQ(Session().step, Step::kAskingRemoval);
  Type('N');
  EXPECT_EQ(Session().step, Step::kEditing);
  EXPECT_EQ(firstCells(), "132");
  WithCtrl([this] { TypePlace(kPhysicalDelete); });
  Type('A');
  EXPECT_EQ(firstCells(), "13");
  // The last level left is never removed, nor asked about.
  WithCtrl([this] { TypePlace(kPhysicalDelete); });
  Type('A');
  WithCtrl([this] { TypePlace(kPhysicalDelete); });
  EXPECT_EQ(Session().step, Step::kEditing);
  EXPECT_EQ(Editing().LevelCount(), 1u);
}

TEST_F(LevelEditor, MouseWalksTheCursorPlacesAndErases) {
  Open();
  machine().input.mouse = {48, 18, {true, false, false}};
  fixture_.Frames(16);
  EXPECT_EQ(Editing().Cursor(), (GridCell{2, 1}));
  EXPECT_EQ(Row(1), "   1           ");
  // A held button places once; motion short of a cell waits for more.
  machine().input.mouse = {20, 0, {true, false, false}};
  fixture_.Frames(16);
  EXPECT_EQ(Editing().UndoDepth(), 1u);
  EXPECT_EQ(Editing().Cursor(), (GridCell{2, 1}));
  machine().input.mouse = {4, 0, {false, true, false}};
  fixture_.Frames(16);
  EXPECT_EQ(Editing().Cursor(), (GridCell{3, 1}));
  machine().input.mouse = {0, 0, {false, false, false}};
  fixture_.Frames(16);
  machine().input.mouse = {-24, 0, {false, true, false}};
  fixture_.Frames(16);
  EXPECT_EQ(Row(1), "               ");
}

TEST_F(LevelEditor, PadPlacesErasesAndChangesTheKind) {
  Open();
  Pad(kKeyPadRightShoulder);
  Pad(kKeyPadRightShoulder);
  Pad(kKeyPadRight);
  Pad(kKeyPadA);
  Pad(kKeyPadDown);
  Pad(kKeyPadLeftShoulder);
  Pad(kKeyPadA);
  EXPECT_EQ(Row(0), "  3            ");
  EXPECT_EQ(Row(1), "  2            ");
  Pad(kKeyPadB);
  EXPECT_EQ(Row(1), "               ");
  // Back leaves; the question takes B as staying and Back as dropping the changes.
  Pad(kKeyPadBack);
  EXPECT_EQ(Session().step, Step::kAskingToSave);
  Pad(kKeyPadB);
  EXPECT_EQ(Session().step, Step::kEditing);
  Pad(kKeyPadBack);
  Pad(kKeyPadBack);
  EXPECT_EQ(Session().step, Step::kClosed);
  EXPECT_TRUE(machine().shelf.saved.empty());
}

// A pad spells the name as in the name entry: the letter it turns stands apart until added.
TEST_F(LevelEditor, PadSpellsThePacksName) {
  Open();
  Type(kKeyF1 + 1);
  for (int letter = 0; letter < 11; ++letter)
    Pad(kKeyPadB);
  EXPECT_EQ(Session().typedName, "");
  Pad(kKeyPadUp);
  Pad(kKeyPadUp);
  fixture_.Frames(16);
  const auto drawn = game().display.LastCanvas().Drawn();
  const DrawnText& letter = drawn[drawn.size() - 2];
  EXPECT_EQ(letter.text, "B");
  EXPECT_EQ(letter.x, 2 + 6 * 15);  // after "JMÉNO BALÍČKU: "
  EXPECT_EQ(letter.brushColor, kBlack);
  EXPECT_EQ(Session().typedName, "");
  Pad(kKeyPadA);
  Pad(kKeyPadDown);  // from the blank back to 9
  Pad(kKeyPadRight);
  Pad(kKeyPadStart);
  EXPECT_EQ(Editing().Pack().info.name, "B9");
  EXPECT_EQ(Session().step, Step::kAuthoring);
  Pad(kKeyPadBack);
  EXPECT_EQ(Session().step, Step::kEditing);
  EXPECT_FALSE(Flags().paused);
}

TEST_F(LevelEditor, SavesANewPackIntoThePlayersFolderAndAmongThePacks) {
  ShelveSomePacks();
  Open();
  Type('4');
  Type(kKeyF1 + 1);  // F2: the pack's name
  ASSERT_EQ(Session().step, Step::kNaming);
  for (int letter = 0; letter < 11; ++letter)
    Type(kKeyBackspace);
  TypeEach("ROCKS 2");
  Type(kKeyEnter);
  EXPECT_EQ(Editing().Pack().info.name, "ROCKS 2");
  // Then the author.
  ASSERT_EQ(Session().step, Step::kAuthoring);
  TypeEach("JANA");
  Type(kKeyEnter);
  EXPECT_EQ(Editing().Pack().info.author, "JANA");
  WithCtrl([this] { Type('S'); });
  ASSERT_EQ(machine().shelf.saved.count("rocks-2.txt"), 1u);
  EXPECT_EQ(machine().shelf.saved["rocks-2.txt"],
            "# Quillox levels\n# name: ROCKS 2\n# author: JANA\n 4\nkonec_levelu\nkonec_hry\n");
  EXPECT_FALSE(Editing().Changed());
  const PackEntry& shelved = TheShell().packs.packs.back();
  EXPECT_EQ(shelved.path, "levels/rocks-2.txt");
  EXPECT_EQ(shelved.origin, PackOrigin::kPlayer);
  EXPECT_EQ(shelved.info.name, "ROCKS 2");
  EXPECT_EQ(shelved.levelCount, 1u);
  EXPECT_TRUE(shelved.Playable());
  // Saved again after a change, it keeps its file and its place in the list.
  Type(kKeyRight);
  Type('5');
  Type(kKeyF1 + 9);  // F10
  EXPECT_EQ(machine().shelf.saved.size(), 1u);
  EXPECT_EQ(TheShell().packs.packs.size(), 5u);
  EXPECT_EQ(TheShell().packs.packs.back().pack.levels[0].rows[0].substr(0, 3), " 45");
}

TEST_F(LevelEditor, ShippedAndBuiltInPacksAreCopiedThePlayersOwnEditedInPlace) {
  ShelveSomePacks();
  Open(2);  // Stones, shipped
  EXPECT_EQ(Editing().Pack().info.name, "Stones 2");
  EXPECT_EQ(Editing().Pack().info.author, "Jana");
  EXPECT_EQ(Editing().LevelCount(), 2u);
  WithCtrl([this] { Type('S'); });
  EXPECT_EQ(machine().shelf.saved.count("stones-2.txt"), 1u);
  EXPECT_EQ(TheShell().packs.packs[1].info.name, "Stones");
  EXPECT_EQ(TheShell().packs.packs[1].path, "/usr/share/games/quillox/levels/stones.txt");
  Type(kKeyEsc);

  Open(3);  // Mine, the player's own: saved over its own file, its entry replaced
  EXPECT_EQ(Editing().Pack().info.name, "Mine");
  Type('8');
  WithCtrl([this] { Type('S'); });
  EXPECT_EQ(machine().shelf.saved.count("mine.txt"), 1u);
  EXPECT_EQ(TheShell().packs.packs[3].pack.levels[0].rows[0].substr(0, 2), " 8");
  EXPECT_EQ(TheShell().packs.packs.size(), 5u);
  Type(kKeyEsc);

  // The built-in set: its fifty levels as the loader reads them, level 30 sliding whole.
  Open(1);
  EXPECT_EQ(Editing().Pack().info.name, "PŮVODNÍ ÚROVNĚ 2");
  ASSERT_EQ(Editing().LevelCount(), 50u);
  const LevelText builtIn;
  EXPECT_EQ(Editing().Pack().levels[0].rows[0].substr(1),
            std::string(builtIn.Line(0).substr(1, 14)));
  for (const std::string& row : Editing().Pack().levels[29].rows)
    EXPECT_TRUE(row[0] == '>' || row.find_first_not_of(' ', 1) == std::string::npos) << row;
  EXPECT_EQ(Editing().Pack().levels[28].rows[0][0], ' ');
}

TEST_F(LevelEditor, AFailedSaveSaysWhyAndKeepsTheChanges) {
  machine().shelf.refuseSaving = true;
  Open();
  Type('2');
  WithCtrl([this] { Type('S'); });
  EXPECT_TRUE(Editing().Changed());
  EXPECT_EQ(Session().fileName, "");
  EXPECT_EQ(std::string(Session().notice.czech), std::string(text::kEditorSaveFailed.czech));
  EXPECT_EQ(Session().noticeDetail, "the levels folder cannot be written");
  EXPECT_EQ(TheShell().packs.packs.size(), 1u);  // the built-in set alone, as before
  fixture_.Frames(16);
  const auto drawn = game().display.LastCanvas().Drawn();
  EXPECT_EQ(drawn.back().text, "NELZE ULOŽIT: the levels folder cannot be written");
}

TEST_F(LevelEditor, ALevelWithoutBricksIsNeitherSavedNorTried) {
  Open();
  Type('1');
  TypePlace(kPhysicalInsert);
  TypePlace(kPhysicalPageUp);
  WithCtrl([this] { Type('S'); });
  EXPECT_TRUE(machine().shelf.saved.empty());
  EXPECT_EQ(Editing().LevelShown(), 1u);
  EXPECT_EQ(Session().noticeDetail, "2");
  Type('T');
  EXPECT_FALSE(Flags().testPlay);
  EXPECT_TRUE(Flags().editorShown);
}

TEST_F(LevelEditor, LeavingWithUnsavedChangesAsks) {
  Open();
  Type('6');
  Type(kKeyEsc);
  ASSERT_EQ(Session().step, Step::kAskingToSave);
  Type(kKeyEsc);  // stays
  EXPECT_EQ(Session().step, Step::kEditing);
  Type(kKeyEsc);
  Type('N');  // drops the changes
  EXPECT_EQ(Session().step, Step::kClosed);
  EXPECT_FALSE(Flags().editorShown);
  EXPECT_TRUE(machine().shelf.saved.empty());

  Open();
  Type('6');
  Type(kKeyEsc);
  Type('A');  // saves, then leaves
  EXPECT_EQ(Session().step, Step::kClosed);
  EXPECT_EQ(machine().shelf.saved.count("muj-balicek.txt"), 1u);

  // Nothing changed since the save: Esc leaves at once.
  Open();
  Type(kKeyEsc);
  EXPECT_EQ(Session().step, Step::kClosed);
}

TEST_F(LevelEditor, ANameAnotherPackHasIsRefused) {
  ShelveSomePacks();
  TheShell().packs.packs[1].info.name = "STONES";
  Open();
  Type(kKeyF1 + 1);
  for (int letter = 0; letter < 11; ++letter)
    Type(kKeyBackspace);
  Type(kKeyEnter);  // no name at all
  EXPECT_EQ(Session().step, Step::kNaming);
  TypeEach("STONES");
  Type(kKeyEnter);
  EXPECT_EQ(Session().step, Step::kNaming);
  EXPECT_EQ(std::string(Session().notice.czech), std::string(text::kEditorNameTaken.czech));
  Type(kKeyEsc);
  EXPECT_EQ(Editing().Pack().info.name, "MŮJ BALÍČEK");
  EXPECT_EQ(Session().step, Step::kEditing);
  Type(kKeyEsc);

  // The player's own pack may keep its own name.
  TheShell().packs.packs[3].info.name = "MINE";
  Open(3);
  Type(kKeyF1 + 1);
  Type(kKeyBackspace);
  Type('E');
  Type(' ');
  Type(kKeyEnter);
  EXPECT_EQ(Editing().Pack().info.name, "MINE");
  EXPECT_EQ(Session().step, Step::kAuthoring);
  // Esc keeps the author the pack had.
  TypeEach("BOB");
  Type(kKeyEsc);
  EXPECT_EQ(Session().step, Step::kEditing);
  EXPECT_EQ(Editing().Pack().info.author, "");
}

// T tries the level shown alone, from its start and at its number, whatever the hidden settings
// say; Esc, the last ball lost or the level cleared bring the editor back exactly where it was,
// with no table and no setting changed.
TEST_F(LevelEditor, TestPlayComesBackWhereItWas) {
  TheShell().hidden.startLevel = 7;
  const std::array<int32_t, 5> table = TheShell().settings.highScorePoints;
  Open();
  Type('1');
  TypePlace(kPhysicalInsert);
  Type(kKeyDown);
  Type('5');
  Type(kKeyRight);
  Type('5');
  const std::size_t undoDepth = Editing().UndoDepth();
  const GridCell cursor = Editing().Cursor();
  Type('T');
  ASSERT_TRUE(Flags().testPlay);
  EXPECT_FALSE(Flags().editorShown);
  EXPECT_FALSE(Flags().menuActive);
  EXPECT_EQ(fixture_.world().play.counters.levelNumber, 2);
  fixture_.Frames(16, 2);
  EXPECT_EQ(fixture_.BricksOnField(), 2);
  EXPECT_EQ(TheShell().hidden.startLevel, 7);

  const auto expectBack = [&](const char* how) {
    EXPECT_FALSE(Flags().testPlay) << how;
    EXPECT_TRUE(Flags().editorShown) << how;
    EXPECT_TRUE(Flags().menuActive) << how;
    EXPECT_FALSE(Flags().nameEntry) << how;
    EXPECT_FALSE(Flags().gameOver) << how;
    EXPECT_EQ(Session().step, Step::kEditing) << how;
    EXPECT_EQ(Editing().LevelShown(), 1u) << how;
    EXPECT_EQ(Editing().Cursor(), cursor) << how;
    EXPECT_EQ(Editing().UndoDepth(), undoDepth) << how;
    // The levels of the next game are the built-in ones again.
    EXPECT_EQ(fixture_.world().play.levels.LineCount(), LevelText().LineCount()) << how;
    fixture_.Frames(16, 2);
    EXPECT_EQ(fixture_.BricksOnField(), 0) << how;
  };
  Type(kKeyEsc);
  expectBack("Esc");

  // The last ball lost, by nobody playing, with a score the table would take.
  Type('T');
  fixture_.world().play.counters.lives = 0;
  fixture_.world().play.counters.score = 999999;
  machine().input.keys[kKeySpace] = true;
  for (int frame = 0; frame < 5000 && Flags().testPlay; ++frame)
    fixture_.Frames(16);
  machine().input.keys[kKeySpace] = false;
  expectBack("the last ball lost");

  // The level cleared: its last brick's hit loads the end of the levels. The pad's Start tries
  // the level too, and its release must not pause the game it started.
  Pad(kKeyPadStart);
  ASSERT_TRUE(Flags().testPlay);
  EXPECT_FALSE(Flags().paused);
  fixture_.Frames(16, 2);
  Play& play = fixture_.world().play;
  LoadLevel(play, 0);
  expectBack("the level cleared");
  EXPECT_EQ(TheShell().settings.highScorePoints, table);
}

TEST(PackFileName, IsMadeSafeFromThePacksName) {
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"Můj Balíček 2", "muj-balicek-2.txt"},
      {"ŽLUŤOUČKÝ KŮŇ", "zlutoucky-kun.txt"},
      {"Größe über Äpfel", "groesse-ueber-aepfel.txt"},
      {"  ../../etc/passwd  ", "etc-passwd.txt"},
      {"***", "pack.txt"},
      {"", "pack.txt"},
      {"日本", "pack.txt"},
      {"a-b--c", "a-b-c.txt"},
      {"abcdefghij abcdefghij abcdefghij abcdefghij",
       "abcdefghij-abcdefghij-abcdefghij-abcdefg.txt"},
      {"abcdefghij abcdefghij abcdefghij abcdef jk", "abcdefghij-abcdefghij-abcdefghij-abcdef.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PackFileName(c.name), c.file) << c.name;
  EXPECT_EQ(NumberedPackFileName("rocks.txt", 2), "rocks-2.txt");
  EXPECT_EQ(NumberedPackFileName("abcdefghij-abcdefghij-abcdefghij-abcdefg.txt", 12),
            "abcdefghij-abcdefghij-abcdefghij-abcd-12.txt");
}

// Two packs whose names make the same file: the second is saved beside the first, never over it.
TEST_F(LevelEditor, ANewPackNeverTakesAnotherPacksFile) {
  ShelveSomePacks();
  Open();
  Type('1');
  Type(kKeyF1 + 1);
  for (int letter = 0; letter < 11; ++letter)
    Type(kKeyBackspace);
  TypeEach("MINE 1");
  Type(kKeyEnter);
  Type(kKeyEnter);
  // "MINE 1" would be mine-1.txt; make the player's "Mine" hold that file first.
  TheShell().packs.packs[3].path = "levels/mine-1.txt";
  WithCtrl([this] { Type('S'); });
  EXPECT_EQ(machine().shelf.saved.count("mine-1-2.txt"), 1u);
}

// Every line of the status area stays on the picture in every language, with the longest name,
// the widest level count and the longest typed name.
TEST(LevelEditorTexts, EveryStatusLineFitsThePicture) {
  for (const std::string& code : Language::Codes()) {
    const Language language = Language::Named(code);
    const auto width = [](std::string_view text) {
      return kGlyphWidth * static_cast<int>(LetterCount(text));
    };
    const auto tr = [&](const Message& m) { return std::string(language.Tr(m)); };
    const std::string name(kMaxPackNameLetters, 'W');
    EXPECT_LE(2 + width(name + "*") + 6 + width(tr(text::kEditorLevel) + "1000/1000"), 318) << code;
    EXPECT_LE(28 + width(tr(text::kEditorHints)), 318) << code;
    for (const Message& line : {text::kEditorMoreHints, text::kEditorRemoveAsk,
                                text::kEditorLeaveAsk, text::kEditorNameTaken})
      EXPECT_LE(2 + width(tr(line)), 318) << code << ": " << tr(line);
    EXPECT_LE(2 + width(tr(text::kEditorNamePrompt) + name + "_"), 318) << code;
    EXPECT_LE(2 + width(tr(text::kEditorAuthorPrompt) + name + "_"), 318) << code;
    EXPECT_LE(width(tr(text::kEditorNewPackName)) + 3 * kGlyphWidth,
              kGlyphWidth * static_cast<int>(kMaxPackNameLetters))
        << code;
  }
}

}  // namespace
}  // namespace quillox
