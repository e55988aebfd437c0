// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level pack: a text file anyone can read and share, holding levels in the same lines the game
// reads for its fifty built-in levels, after a short header of its own (docs/level-format.md):
//
//   # Quillox levels
//   # name: Sliding Stones
//   # author: Jana
//   # description: Fifteen levels to warm up.
//    11111111111111
//   >    2
//   konec_levelu
//   konec_hry
//
// A row line whose first character is '>' is a sliding row: its bricks slide sideways as the
// bricks of the built-in set's level 30 do. The built-in loader ignores a row's first character,
// so a pack's body is still a level text it reads, only without the slides.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/level_text.h"

namespace quillox {

inline constexpr std::string_view kPackFirstLine = "# Quillox levels";
inline constexpr char kSlidingRowMark = '>';

// What a pack may hold. A file beyond them is refused before it is read.
inline constexpr std::size_t kMaxPackBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPackLevels = 1000;
inline constexpr std::size_t kMaxLevelRows = 9;  // as in the built-in levels: the serve stays clear
inline constexpr std::size_t kLevelColumns = 14;
inline constexpr std::size_t kMaxPackNameLetters = 24;  // the chooser's line
inline constexpr std::size_t kMaxPackAuthorLetters = 24;
inline constexpr std::size_t kMaxPackDescriptionLetters = 60;

// The header's values, UTF-8, without control characters.
struct PackInfo {
  std::string name;  // required; the pack's high-score table is kept under it
  std::string author;
  std::string description;
};

// One level as rows of the grid: each row is the marker (' ' or kSlidingRowMark) followed by up
// to kLevelColumns cells ('1'..'9' a brick of that picture, ' ' an empty cell). Trailing empty
// cells may be left out; an empty row is an empty string.
struct PackLevel {
  std::vector<std::string> rows;
};

struct LevelPack {
  PackInfo info;
  std::vector<PackLevel> levels;  // at least one
};

// Why a text is not a pack: where (both counted from 1; column 0 when the whole line is meant,
// line 0 when the whole file is) and a short English reason.
struct PackProblem {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string why;
};

// Reads a pack, or says where and why it is not one.
std::optional<LevelPack> ReadLevelPack(std::string_view text, PackProblem& problem);

// The pack as a file: the header, then every level in the level text's lines, closed by the end
// of the levels. ReadLevelPack gives the same pack back.
std::string FormatLevelPack(const LevelPack& pack);

// The pack's levels as the loader reads them: every row line with its marker, a separator after
// each level, the end of the levels after the last.
LevelText LevelTextOf(const LevelPack& pack);

}  // namespace quillox
