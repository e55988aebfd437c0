// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's model: each change to a pack, taking it back and making it again, and whether the
// pack differs from the one saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/level_editing.h"

namespace quillox {
namespace {

// Three levels told apart by their first row: "A" bricks of 1, "B" of 2, "C" of 3.
LevelPack ThreeLevels() {
  LevelPack pack;
  pack.info = {"Three", "Jana", "a test"};
  // Each row is text: its first character is the sliding mark, '>' or a blank, and the bricks
  // follow from index 1. So " 22" is a still row with bricks in columns 0 and 1, and ">" a sliding
  // row with none.
  pack.levels = {{{" 1"}}, {{" 22", ">"}}, {{" 333"}}};
  return pack;
}

// The pack as a list of each level's first two rows, full width, for comparing whole packs.
std::vector<std::string> Rows(const PackEditing& editing) {
  // Reading the second row relies on the editing model having filled out each level: as written in
  // ThreeLevels, two of the three have just one row. The sliding mark stays in the text, so a
  // change to it shows up in the comparison too.
  std::vector<std::string> rows;
  for (const PackLevel& level : editing.Pack().levels)
    rows.push_back(level.rows[0] + "|" + level.rows[1]);
  return rows;
}

// Short rows are padded to the mark plus 14 cells. The second row's "x" stands where the mark
// belongs and becomes a blank. Column 1 is therefore text index 2, which holds '2'. Filling out
// the grid does not count as a change.
TEST(PackEditing, BringsEveryLevelToTheFullGrid) {
  LevelPack pack;
  pack.levels = {{{">12", "x"}}};
  const PackEditing editing(pack);
  ASSERT_EQ(editing.Pack().levels[0].rows.size(), kMaxLevelRows);
  EXPECT_EQ(editing.Pack().levels[0].rows[0], ">12            ");
  EXPECT_EQ(editing.Pack().levels[0].rows[1], "               ");
  EXPECT_TRUE(editing.RowSlides(0));
  EXPECT_EQ(editing.CellAt({1, 0}), '2');
  EXPECT_FALSE(editing.Changed());

  // A pack without levels is given one, so there is a level to show.
  const PackEditing empty(LevelPack{});
  EXPECT_EQ(empty.LevelCount(), 1u);
}

// Each change from the same start: what it makes of the pack, and that undo gives the start
// back, showing the level it touched, and redo the change again.
TEST(PackEditing, EachChangeIsUndoneAndRedone) {
  struct Case {
    const char* what;
    std::function<bool(PackEditing&)> change;
    std::vector<std::string> after;
    std::size_t shownAfter;
  };
  const std::string empty(15, ' ');
  // Pads to the 15 characters of a full row. The text must not be longer than that, as the
  // unsigned subtraction would wrap round.
  const auto row = [](const std::string& text) {
    return text + std::string(15 - text.size(), ' ');
  };
  const std::string a = row(" 1") + "|" + empty;
  const std::string b = row(" 22") + "|" + row(">");
  const std::string c = row(" 333") + "|" + empty;
  const Case cases[] = {
      {"a brick placed at the cursor",
       [](PackEditing& e) {
         // Column 3 is text index 4, so " 22" becomes " 22 7" with a gap left at column 2.
         e.ChooseKind('7');
         e.PlaceCursor({3, 0});
         return e.Place();
       },
       {a, row(" 22 7") + "|" + row(">"), c},
       1},
      {"a brick erased",
       [](PackEditing& e) {
         e.PlaceCursor({1, 0});
         return e.Erase();
       },
       {a, row(" 2") + "|" + row(">"), c},
       1},
      {"a row marked sliding",
       [](PackEditing& e) { return e.ToggleSliding(); },
       {a, row(">22") + "|" + row(">"), c},
       1},
      {"a sliding row made still",
       [](PackEditing& e) {
         // Sliding is toggled for the cursor's row, so the cursor goes to row 1 first; the column
         // plays no part in the result.
         e.PlaceCursor({0, 1});
         return e.ToggleSliding();
       },
       {a, row(" 22") + "|" + empty, c},
       1},
      {"a level added after the one shown",
       [](PackEditing& e) { return e.AddLevel(); },
       {a, b, empty + "|" + empty, c},
       2},
      {"the level shown removed", [](PackEditing& e) { return e.RemoveLevel(); }, {a, c}, 1},
      {"the last level removed",
       [](PackEditing& e) {
         // With the last of three levels gone, index 2 no longer exists and the level before it is
         // shown. Removing the middle one instead keeps index 1, which then holds the third level.
         e.ShowLevel(2);
         return e.RemoveLevel();
       },
       {a, b},
       1},
      {"the level shown moved earlier",
       [](PackEditing& e) { return e.MoveLevel(-1); },
       {b, a, c},
       0},
      {"the level shown moved later", [](PackEditing& e) { return e.MoveLevel(1); }, {a, c, b}, 2},
  };
  // Each case gets a fresh model showing the middle level, which leaves room to move it either
  // way. Choosing the level is not a change: one undo later the depth is back to 0.
  for (const Case& test : cases) {
    PackEditing editing(ThreeLevels());
    editing.ShowLevel(1);
    const std::vector<std::string> before = Rows(editing);
    ASSERT_TRUE(test.change(editing)) << test.what;
    EXPECT_EQ(Rows(editing), test.after) << test.what;
    EXPECT_EQ(editing.LevelShown(), test.shownAfter) << test.what;
    EXPECT_TRUE(editing.Changed()) << test.what;

    // Looking at another level first means that an index of 1 or 2 after the redo was restored by
    // the history and not just left over from the change.
    editing.ShowLevel(0);
    ASSERT_TRUE(editing.Undo()) << test.what;
    EXPECT_EQ(Rows(editing), before) << test.what;
    EXPECT_FALSE(editing.Changed()) << test.what;
    EXPECT_EQ(editing.UndoDepth(), 0u) << test.what;

    ASSERT_TRUE(editing.Redo()) << test.what;
    EXPECT_EQ(Rows(editing), test.after) << test.what;
    EXPECT_EQ(editing.LevelShown(), test.shownAfter) << test.what;
    EXPECT_FALSE(editing.Redo()) << test.what;
  }
}

TEST(PackEditing, NameAndAuthorAreChangesToo) {
  PackEditing editing(ThreeLevels());
  ASSERT_TRUE(editing.Rename("Mine"));
  ASSERT_TRUE(editing.SetAuthor("Petr"));
  EXPECT_EQ(editing.Pack().info.name, "Mine");
  EXPECT_EQ(editing.Pack().info.author, "Petr");
  EXPECT_EQ(editing.Pack().info.description, "a test");
  // The two edits are separate steps, undone newest first: the author goes back to "Jana" while
  // the new name stays.
  ASSERT_TRUE(editing.Undo());
  EXPECT_EQ(editing.Pack().info.author, "Jana");
  EXPECT_EQ(editing.Pack().info.name, "Mine");
  ASSERT_TRUE(editing.Undo());
  EXPECT_EQ(editing.Pack().info.name, "Three");
  EXPECT_FALSE(editing.Changed());
}

// An edit that leaves the pack as it was returns false and adds no undo step, so an undo does not
// appear to do nothing.
TEST(PackEditing, WhatChangesNothingIsNotKept) {
  struct Case {
    const char* what;
    std::function<bool(PackEditing&)> change;
  };
  const Case cases[] = {
      {"the same brick placed again",
       [](PackEditing& e) {
         // The first level is shown at the start and already has a '1' in its top left cell.
         e.ChooseKind('1');
         e.PlaceCursor({0, 0});
         return e.Place();
       }},
      {"an empty cell erased",
       [](PackEditing& e) {
         e.PlaceCursor({5, 5});
         return e.Erase();
       }},
      {"the first level moved earlier", [](PackEditing& e) { return e.MoveLevel(-1); }},
      {"the last level moved later",
       [](PackEditing& e) {
         e.ShowLevel(2);
         return e.MoveLevel(1);
       }},
      {"the same name given", [](PackEditing& e) { return e.Rename("Three"); }},
  };
  for (const Case& test : cases) {
    PackEditing editing(ThreeLevels());
    EXPECT_FALSE(test.change(editing)) << test.what;
    EXPECT_EQ(editing.UndoDepth(), 0u) << test.what;
    EXPECT_FALSE(editing.Changed()) << test.what;
  }
}

TEST(PackEditing, NeverRemovesTheLastLevelLeft) {
  LevelPack pack;
  pack.levels = {{{" 1"}}};
  PackEditing editing(pack);
  EXPECT_FALSE(editing.RemoveLevel());
  EXPECT_EQ(editing.LevelCount(), 1u);
}

TEST(PackEditing, CursorAndKindStayOnTheGrid) {
  PackEditing editing(ThreeLevels());
  // Moves past an edge stop at it: columns run from 0 to 13 and rows from 0 to 8.
  editing.MoveCursor(-1, -1);
  EXPECT_EQ(editing.Cursor(), (GridCell{0, 0}));
  editing.MoveCursor(20, 20);
  EXPECT_EQ(editing.Cursor(), (GridCell{13, 8}));
  // '0' is not a brick kind, so the choice stays at '1'. Stepping, unlike the cursor, wraps round:
  // one back from '1' is '9', and one on from '9' is '1'.
  editing.ChooseKind('0');
  EXPECT_EQ(editing.Kind(), '1');
  editing.StepKind(-1);
  EXPECT_EQ(editing.Kind(), '9');
  editing.StepKind(1);
  EXPECT_EQ(editing.Kind(), '1');
  // An index past the end shows the last level, here 2.
  editing.ShowLevel(99);
  EXPECT_EQ(editing.LevelShown(), 2u);
}

// The last hundred changes can be taken back: the 51st change back still undoes, and once the
// oldest are forgotten the pack never again counts as the one opened.
TEST(PackEditing, UndoesTheLastHundredChanges) {
  LevelPack pack;
  pack.levels = {{{" 1"}}};
  PackEditing editing(pack);
  // Alternates '2' and '3', starting with '2' over the level's '1', so that each placing differs
  // from the cell's content and is kept as a change.
  const auto kindOf = [](int change) { return static_cast<char>('2' + change % 2); };
  for (int change = 0; change < 120; ++change) {
    editing.ChooseKind(kindOf(change));
    ASSERT_TRUE(editing.Place());
  }
  EXPECT_EQ(editing.UndoDepth(), PackEditing::kUndoLimit);
  for (int back = 1; back <= 51; ++back)
    ASSERT_TRUE(editing.Undo()) << back;
  // After 51 undos the cell holds what the 69th change placed.
  EXPECT_EQ(editing.CellAt({0, 0}), kindOf(68));
  // Takes back what is left until Undo refuses. Of changes 0 to 119 the last hundred, 20 to 119,
  // are undone, so the cell keeps what change 19 placed, a '3'. The opening '1' is out of reach,
  // hence the pack still counts as changed.
  while (editing.Undo()) {
  }
  EXPECT_EQ(editing.CellAt({0, 0}), kindOf(19));
  EXPECT_TRUE(editing.Changed());
}

TEST(PackEditing, ChangedFollowsTheSavedState) {
  PackEditing editing(ThreeLevels());
  editing.PlaceCursor({6, 6});
  ASSERT_TRUE(editing.Place());
  // The saved state lies one change into the history. Going past it either way, by the erase or by
  // a second undo, makes the pack changed, and returning to it by undo or redo makes it unchanged.
  editing.MarkSaved();
  EXPECT_FALSE(editing.Changed());
  ASSERT_TRUE(editing.Erase());
  EXPECT_TRUE(editing.Changed());
  ASSERT_TRUE(editing.Undo());
  EXPECT_FALSE(editing.Changed());
  ASSERT_TRUE(editing.Undo());
  EXPECT_TRUE(editing.Changed());
  ASSERT_TRUE(editing.Redo());
  EXPECT_FALSE(editing.Changed());
  // A new change after an undo drops the state that was saved for good.
  ASSERT_TRUE(editing.Undo());
  // The new brick brings the history to the same depth as at the save, but with '9' where the
  // saved pack has '1'. Comparing depths alone would take the two for the same state. The new
  // change also discards the step that could have been redone.
  editing.ChooseKind('9');
  ASSERT_TRUE(editing.Place());
  EXPECT_TRUE(editing.Changed());
  EXPECT_FALSE(editing.Redo());
}

TEST(PackEditing, CountsTheBricksOfALevel) {
  // The middle level's second row holds a sliding mark alone, which is not counted as a brick.
  const PackEditing editing(ThreeLevels());
  EXPECT_EQ(editing.BrickCount(0), 1u);
  EXPECT_EQ(editing.BrickCount(1), 2u);
  EXPECT_EQ(editing.BrickCount(2), 3u);
}

}  // namespace
}  // namespace quillox
