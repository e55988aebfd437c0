// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which replays are kept and what they are called. A replay belongs to a row of a high-score
// table when its pack, its player's name and its score are the row's; such replays stay as long
// as their row does, the newest of them for each row. Of the rest only the last ten games stay.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace quillox {

inline constexpr std::size_t kKeptOtherReplays = 10;

// What ties a replay to a table's row, read from its text without playing it.
struct ReplayLabel {
  std::string packName;  // empty for the built-in set
  std::string playerName;
  int32_t score = 0;
  bool operator==(const ReplayLabel&) const = default;
};

// The label of a replay's text; nothing for a text that is no replay of ours.
std::optional<ReplayLabel> LabelOf(std::string_view replayText);

// A row of a table, as a replay's label would name it.
struct TableRow {
  std::string packName;
  std::string name;
  int32_t points = 0;
};

// Every row of the built-in table and of every pack's.
std::vector<TableRow> AllTableRows(const Settings& settings);

// The name the next replay is stored under: "replay-000001.txt" and up, after the highest one
// kept, so the order of the names is the order of the games.
std::string NextReplayName(const std::vector<std::string>& names);

// The replays to remove, given every kept one's name (in the order of the names) and label
// (nothing for an unreadable one, which goes with the old ones).
struct KeptReplay {
  std::string name;
  std::optional<ReplayLabel> label;
};
std::vector<std::string> ReplaysToRemove(const std::vector<KeptReplay>& kept,
                                         const std::vector<TableRow>& rows);

// The newest replay of a row, or nothing.
std::optional<std::string> ReplayOfRow(const std::vector<KeptReplay>& kept, const TableRow& row);

}  // namespace quillox
