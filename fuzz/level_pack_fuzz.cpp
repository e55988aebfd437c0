// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a level pack: reading must never crash, and a pack that reads keeps every limit
// and reads back the same from its header and its level text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "media/level_pack.h"

namespace {

// Reads the input as a pack and aborts, which the fuzzer counts as a finding, when a refusal gives
// no reason or an accepted pack breaks a limit. Each row is checked on its own first. The pack is
// then written out as text, read a second time and compared with the first reading, so the reader
// and LevelTextOf have to agree.
bool RowKeepsTheRules(const std::string& row) {
  if (row.empty()) return true;
  if (row[0] != ' ' && row[0] != quillox::kSlidingRowMark) return false;
  // One mark character and then up to kLevelColumns cells. The last may not be a space, so a row
  // of a single space fails while an empty one passes.
  if (row.size() > quillox::kLevelColumns + 1 || row.back() == ' ') return false;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] != ' ' && (row[i] < '1' || row[i] > '9')) return false;
  }
  return true;
}

bool SamePack(const quillox::LevelPack& a, const quillox::LevelPack& b) {
  if (a.info.name != b.info.name || a.info.author != b.info.author ||
      a.info.description != b.info.description || a.levels.size() != b.levels.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.levels.size(); ++i) {
    if (a.levels[i].rows != b.levels[i].rows) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillox;
  PackProblem problem;
  const auto pack =
      ReadLevelPack(std::string_view(reinterpret_cast<const char*>(data), size), problem);
  if (!pack) {
    if (problem.why.empty()) std::abort();
    return 0;
  }
  if (pack->info.name.empty() || pack->levels.empty() || pack->levels.size() > kMaxPackLevels) {
    std::abort();
  }
  for (const PackLevel& level : pack->levels) {
    if (level.rows.size() > kMaxLevelRows) std::abort();
    for (const std::string& row : level.rows) {
      if (!RowKeepsTheRules(row)) std::abort();
    }
  }

  // The header is rebuilt by hand because LevelTextOf supplies the level lines alone; an empty
  // author or description still gets its line.
  std::string again = std::string(kPackFirstLine) + "\n# name: " + pack->info.name +
                      "\n# author: " + pack->info.author +
                      "\n# description: " + pack->info.description + "\n";
  const LevelText text = LevelTextOf(*pack);
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    again += text.Line(i);
    again += '\n';
  }
  const auto back = ReadLevelPack(again, problem);
  if (!back || !SamePack(*pack, *back)) std::abort();
  return 0;
}
