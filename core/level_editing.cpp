// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/level_editing.h"

#include <algorithm>
#include <utility>

namespace quillox {
namespace {

// Edits a pack through recorded changes. Place, Erase and the other editing methods build a Change
// from the present state and hand it to Keep, which numbers it, runs Apply and pushes it on the
// undo stack; Undo and Redo run Apply again and move the change between the two stacks. The
// constructor brings every level to full rows first, so the rest of the code indexes cells
// directly.
constexpr int kColumns = static_cast<int>(kLevelColumns);
constexpr int kRows = static_cast<int>(kMaxLevelRows);
constexpr std::size_t kRowLength = kLevelColumns + 1;  // the marker, then the cells

// A row at the grid's full width: a still or sliding marker, then bricks and empty cells.
std::string FullRow(std::string_view row) {
  // Starts all empty, so short rows are padded, long ones cut and characters other than '1' to '9'
  // become empty cells. Index 0 holds the marker, which is why cell columns are shifted by one
  // everywhere.
  std::string full(kRowLength, PackEditing::kEmptyCell);
  if (!row.empty() && row[0] == kSlidingRowMark) full[0] = kSlidingRowMark;
  for (std::size_t at = 1; at < row.size() && at < kRowLength; ++at) {
    if (row[at] >= '1' && row[at] <= '9') full[at] = row[at];
  }
  return full;
}

PackLevel FullLevel(const PackLevel& level) {
  PackLevel full;
  // Rows past the ninth are dropped and absent ones become empty rows.
  for (std::size_t row = 0; row < kMaxLevelRows; ++row)
    full.rows.push_back(FullRow(row < level.rows.size() ? level.rows[row] : std::string()));
  return full;
}

}  // namespace

PackEditing::PackEditing(LevelPack pack) : pack_(std::move(pack)) {
  // From here on the pack holds at least one level: ShownLevel indexes without a check and
  // ShowLevel subtracts one from the size. RemoveLevel keeps this true.
  if (pack_.levels.empty()) pack_.levels.emplace_back();
  for (PackLevel& level : pack_.levels)
    level = FullLevel(level);
}

void PackEditing::ShowLevel(std::size_t level) {
  shown_ = std::min(level, pack_.levels.size() - 1);
}

void PackEditing::MoveCursor(int columns, int rows) {
  PlaceCursor({cursor_.column + columns, cursor_.row + rows});
}

void PackEditing::PlaceCursor(GridCell cell) {
  cursor_ = {std::clamp(cell.column, 0, kColumns - 1), std::clamp(cell.row, 0, kRows - 1)};
}

void PackEditing::ChooseKind(char kind) {
  if (kind >= '1' && kind <= '9') kind_ = kind;
}

void PackEditing::StepKind(int step) {
  // The remainder of a negative number is negative in C++, hence the added 9: from '1' with step
  // -1, -1 % 9 is -1, plus 9 is 8, which gives '9'.
  kind_ = static_cast<char>('1' + ((kind_ - '1' + step) % 9 + 9) % 9);
}

// There is no range check here: the cell must lie inside the grid, as the clamped cursor does.
char PackEditing::CellAt(GridCell cell) const {
  return ShownLevel()
      .rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column) + 1];
}

bool PackEditing::RowSlides(int row) const {
  return ShownLevel().rows[static_cast<std::size_t>(row)][0] == kSlidingRowMark;
}

std::size_t PackEditing::BrickCount(std::size_t level) const {
  std::size_t count = 0;
  for (const std::string& row : pack_.levels[level].rows) {
    // Counting starts after the marker, so a sliding row's mark is not taken for a brick.
    count += static_cast<std::size_t>(
        std::count_if(row.begin() + 1, row.end(), [](char c) { return c != kEmptyCell; }));
  }
  return count;
}

bool PackEditing::Place() {
  // Works on a copy, so that ChangeShownLevel can compare it with the level as it stands and keep
  // both.
  PackLevel after = ShownLevel();
  after.rows[static_cast<std::size_t>(cursor_.row)][static_cast<std::size_t>(cursor_.column) + 1] =
      kind_;
  return ChangeShownLevel(std::move(after));
}

bool PackEditing::Erase() {
  PackLevel after = ShownLevel();
  after.rows[static_cast<std::size_t>(cursor_.row)][static_cast<std::size_t>(cursor_.column) + 1] =
      kEmptyCell;
  return ChangeShownLevel(std::move(after));
}

bool PackEditing::ToggleSliding() {
  PackLevel after = ShownLevel();
  char& marker = after.rows[static_cast<std::size_t>(cursor_.row)][0];
  marker = marker == kSlidingRowMark ? kEmptyCell : kSlidingRowMark;
  return ChangeShownLevel(std::move(after));
}

bool PackEditing::AddLevel() {
  if (pack_.levels.size() >= kMaxPackLevels) return false;
  Change change;
  change.kind = Change::Kind::kInsert;
  // With the last level shown this equals the level count, which is a valid place to insert: the
  // end.
  change.level = shown_ + 1;
  change.after = FullLevel({});
  return Keep(std::move(change));
}

bool PackEditing::RemoveLevel() {
  if (pack_.levels.size() <= 1) return false;
  Change change;
  change.kind = Change::Kind::kRemove;
  change.level = shown_;
  // The removed level is kept whole, because undoing inserts it again from here.
  change.before = ShownLevel();
  return Keep(std::move(change));
}

bool PackEditing::MoveLevel(int step) {
  // Signed, so that a step back from level 0 gives -1 and is refused instead of wrapping to a huge
  // index.
  const auto to = static_cast<std::ptrdiff_t>(shown_) + step;
  if (step == 0 || to < 0 || to >= static_cast<std::ptrdiff_t>(pack_.levels.size())) return false;
  Change change;
  change.kind = Change::Kind::kMove;
  change.level = shown_;
  change.to = static_cast<std::size_t>(to);
  return Keep(std::move(change));
}

bool PackEditing::Rename(std::string_view name) {
  PackInfo after = pack_.info;
  after.name = name;
  return ChangeInfo(std::move(after));
}

bool PackEditing::SetAuthor(std::string_view author) {
  PackInfo after = pack_.info;
  after.author = author;
  return ChangeInfo(std::move(after));
}

bool PackEditing::ChangeShownLevel(PackLevel after) {
  // Returning before Keep matters: an edit without effect must not clear the redo stack or use up
  // an undo place.
  if (after.rows == ShownLevel().rows) return false;
  Change change;
  change.kind = Change::Kind::kLevel;
  change.level = shown_;
  change.before = ShownLevel();
  change.after = std::move(after);
  return Keep(std::move(change));
}

bool PackEditing::ChangeInfo(PackInfo after) {
  const PackInfo& before = pack_.info;
  if (after.name == before.name && after.author == before.author &&
      after.description == before.description) {
    return false;
  }
  Change change;
  change.kind = Change::Kind::kInfo;
  change.infoBefore = before;
  change.infoAfter = std::move(after);
  return Keep(std::move(change));
}

bool PackEditing::Keep(Change change) {
  // Serials are never reused. If the pack is saved at 3, undone to 2 and edited anew, the edit
  // gets 4, so Changed does not mistake it for the saved state.
  change.serial = nextSerial_++;
  Apply(change, /*forward=*/true);
  undo_.push_back(std::move(change));
  redo_.clear();
  if (undo_.size() > kUndoLimit) {
    // The dropped change can't be undone any more, so the state it led to becomes the earliest one
    // reachable. After 101 changes from a fresh start oldest_ is 1, and undoing the other 100
    // still differs from a save at 0.
    oldest_ = undo_.front().serial;
    undo_.pop_front();
  }
  return true;
}

// Changes the pack but neither stack. Changes must be applied in stack order, since their level
// indexes hold only for the state they were made in.
void PackEditing::Apply(const Change& change, bool forward) {
  auto& levels = pack_.levels;
  const auto at = [&levels](std::size_t level) {
    return levels.begin() + static_cast<std::ptrdiff_t>(level);
  };
  switch (change.kind) {
    case Change::Kind::kLevel:
      levels[change.level] = forward ? change.after : change.before;
      shown_ = change.level;
      break;
    case Change::Kind::kInsert:
    case Change::Kind::kRemove: {
      // A removal is an insertion taken back, and the other way round.
      const bool insert = forward == (change.kind == Change::Kind::kInsert);
      if (insert) {
        // Going forward this is an added level, going back it is a removed one, which sits in
        // `before`.
        levels.insert(at(change.level), forward ? change.after : change.before);
        shown_ = change.level;
      } else {
        // The level that takes its place is shown, the new last one when it was the last.
        levels.erase(at(change.level));
        shown_ = change.level;
      }
      break;
    }
    case Change::Kind::kMove: {
      const std::size_t from = forward ? change.level : change.to;
      const std::size_t to = forward ? change.to : change.level;
      // A swap is its own inverse, so going back only exchanges the two ends, and `to` is where
      // the moved level lands either way.
      std::swap(levels[from], levels[to]);
      shown_ = to;
      break;
    }
    case Change::Kind::kInfo:
      pack_.info = forward ? change.infoAfter : change.infoBefore;
      break;
  }
  // Erasing the last level leaves shown_ one past the end: with index 2 of three erased, this
  // brings it to 1.
  shown_ = std::min(shown_, levels.size() - 1);
}

bool PackEditing::Undo() {
  if (undo_.empty()) return false;
  Apply(undo_.back(), /*forward=*/false);
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool PackEditing::Redo() {
  if (redo_.empty()) return false;
  Apply(redo_.back(), /*forward=*/true);
  // Pushed directly and not through Keep, which would give it a new serial and clear the remaining
  // redo stack.
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

bool PackEditing::Changed() const {
  // Compares serials, not contents: undoing back to the saved state counts as unchanged, while
  // restoring the same bricks by hand counts as changed.
  return CurrentState() != savedAt_;
}

}  // namespace quillox
