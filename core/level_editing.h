// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level pack being edited: the level shown, the cursor on its grid, the brick kind chosen, and
// every change to the pack kept so that it can be undone and redone. Nothing here draws.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "media/level_pack.h"

namespace quillox {

// A cell of the level grid: columns 0..13 left to right, rows 0..8 top down.
struct GridCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

class PackEditing {
 public:
  // The changes kept for undoing; older ones are forgotten.
  static constexpr std::size_t kUndoLimit = 100;
  static constexpr char kEmptyCell = ' ';

  // Edits `pack`, each of its rows brought to the full grid (marker and fourteen cells); a pack
  // without levels gets one empty level. Nothing counts as changed yet.
  explicit PackEditing(LevelPack pack);

  // The pack as edited, every level nine full rows.
  const LevelPack& Pack() const { return pack_; }
  std::size_t LevelCount() const { return pack_.levels.size(); }
  std::size_t LevelShown() const { return shown_; }
  const PackLevel& ShownLevel() const { return pack_.levels[shown_]; }
  // Shows another level (kept within the pack); not a change.
  void ShowLevel(std::size_t level);

  GridCell Cursor() const { return cursor_; }
  // Moves the cursor by whole cells, stopping at the grid's edges.
  void MoveCursor(int columns, int rows);
  void PlaceCursor(GridCell cell);

  char Kind() const { return kind_; }  // '1'..'9'
  // Chooses the kind '1'..'9' placed from now on; anything else is ignored.
  void ChooseKind(char kind);
  // Steps the kind by `step`, 9 wrapping round to 1 and back.
  void StepKind(int step);

  // The cell of the shown level: a brick's digit or kEmptyCell.
  char CellAt(GridCell cell) const;
  bool RowSlides(int row) const;
  std::size_t BrickCount(std::size_t level) const;

  // The changes. Each returns whether the pack changed; one that changes nothing (a brick placed
  // where the same brick lies, the last level removed) is not kept for undoing.
  bool Place();
  bool Erase();
  bool ToggleSliding();
  // A new empty level after the shown one, which is then shown.
  bool AddLevel();
  // Removes the shown level, never the last one left.
  bool RemoveLevel();
  // Moves the shown level one place earlier (-1) or later (+1); it stays shown.
  bool MoveLevel(int step);
  bool Rename(std::string_view name);
  bool SetAuthor(std::string_view author);

  // Takes back the last change kept, or makes again the last one taken back, and shows the level
  // it touched. False when there is none.
  bool Undo();
  bool Redo();
  std::size_t UndoDepth() const { return undo_.size(); }
  std::size_t RedoDepth() const { return redo_.size(); }

  // Whether the pack differs from the one last saved (or opened).
  bool Changed() const;
  void MarkSaved() { savedAt_ = CurrentState(); }

 private:
  // One change, kept as what it replaced and what it put in place. A level's content is kept
  // whole: at most nine rows, so a cell or a marker costs little more than the level itself.
  struct Change {
    enum class Kind : uint8_t { kLevel, kInsert, kRemove, kMove, kInfo } kind = Kind::kLevel;
    std::size_t level = 0;  // the level changed, inserted or removed, or moved from
    std::size_t to = 0;     // where a moved level went
    PackLevel before, after;
    PackInfo infoBefore, infoAfter;
    uint64_t serial = 0;  // which state of the pack the change leads to
  };

  void Apply(const Change& change, bool forward);
  bool Keep(Change change);
  bool ChangeShownLevel(PackLevel after);
  bool ChangeInfo(PackInfo after);
  uint64_t CurrentState() const { return undo_.empty() ? oldest_ : undo_.back().serial; }

  LevelPack pack_;
  std::size_t shown_ = 0;
  GridCell cursor_;
  char kind_ = '1';
  std::deque<Change> undo_;
  std::deque<Change> redo_;
  uint64_t nextSerial_ = 1;
  uint64_t savedAt_ = 0;
  uint64_t oldest_ = 0;  // the state the oldest change kept starts from
};

}  // namespace quillox
