// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pack_tables.h"

#include "core/high_score_table.h"

namespace quillox {

// Maps a place in the pack list to a high-score table. HasOwnTable makes the decision the other
// functions build on: where it says no, including for a place past the end, reading and inserting
// both fall back to the built-in set's table. The tables live in Settings, and the functions here
// keep no state.
bool HasOwnTable(const PackChoice& packs, std::size_t pack) {
  return pack > 0 && pack < packs.packs.size() &&
         packs.packs[pack].origin != PackOrigin::kBuiltIn && packs.packs[pack].Playable();
}

bool AnyPackHasOwnTable(const PackChoice& packs) {
  for (std::size_t pack = 1; pack < packs.packs.size(); ++pack) {
    if (HasOwnTable(packs, pack)) return true;
  }
  return false;
}

std::size_t TablePackOf(const PackChoice& packs, std::size_t pack) {
  return HasOwnTable(packs, pack) ? pack : 0;
}

PackTable TableOf(const Settings& settings, const PackChoice& packs, std::size_t pack) {
  if (!HasOwnTable(packs, pack)) return {settings.highScoreNames, settings.highScorePoints};
  // Looked up by name, so packs with the same name share a table. Reading adds no entry for a pack
  // without one.
  const auto found = settings.packTables.find(packs.packs[pack].info.name);
  return found == settings.packTables.end() ? PackTable{} : found->second;
}

int32_t LowestHighScore(const Settings& settings, const PackChoice& packs, std::size_t pack) {
  return TableOf(settings, packs, pack).points.back();
}

void InsertHighScore(Settings& settings, const PackChoice& packs, std::size_t pack, int32_t score,
                     const std::string& name) {
  if (HasOwnTable(packs, pack)) {
    // The index operator creates the pack's table on its first score.
    InsertHighScore(settings.packTables[packs.packs[pack].info.name], score, name);
  } else {
    InsertHighScore(settings, score, name);
  }
}

std::size_t NextTablePack(const PackChoice& packs, std::size_t pack, int step) {
  const std::size_t count = packs.packs.size();
  if (count == 0) return 0;
  // A place outside the list starts from the built-in set.
  std::size_t next = pack < count ? pack : 0;
  // At most once round the list: the built-in set always stops it.
  for (std::size_t tried = 0; tried < count; ++tried) {
    // Adding count - 1 steps back without going below zero in unsigned arithmetic: from 0 of 4
    // packs it gives 3.
    next = step > 0 ? (next + 1) % count : (next + count - 1) % count;
    // Packs without a table are passed over: if pack 1 is unreadable, a step forward from 0 lands
    // on 2.
    if (next == 0 || HasOwnTable(packs, next)) return next;
  }
  return 0;
}

}  // namespace quillox
