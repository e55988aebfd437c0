// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pack_list.h"

#include "core/texts.h"

namespace quillox {
namespace {

static_assert(kMaxShelfFileBytes == kMaxPackBytes, "a shelf reads every file a pack may be");

// The path stays empty, which ListPacks words as "the built-in set", and so does the pack, since
// LevelsToPlay takes entry 0 from LevelText() instead.
PackEntry BuiltInEntry() {
  PackEntry entry;
  entry.origin = PackOrigin::kBuiltIn;
  entry.info.name = std::string(text::kBuiltInPackName.czech);
  entry.info.author = std::string(text::kTitle);
  entry.levelCount = kBuiltInLevelCount;
  return entry;
}

// "PATH:LINE:COLUMN: why", leaving out what the problem does not point at.
std::string Located(const std::string& path, const PackProblem& problem) {
  std::string where = path;
  if (problem.line != 0) {
    where.append(":").append(std::to_string(problem.line));
    if (problem.column != 0) where.append(":").append(std::to_string(problem.column));
  }
  return where + ": " + problem.why;
}

PackEntry EntryOf(const ShelfFile& file) {
  PackEntry entry;
  entry.origin = file.origin;
  entry.path = file.path;
  switch (file.content.kind) {
    case StoredText::Kind::kMissing:
      entry.problem = file.path + ": the file is missing";
      return entry;
    case StoredText::Kind::kUnreadable:
      entry.problem = file.path + ": " + file.content.problem;
      return entry;
    case StoredText::Kind::kText:
      break;
  }
  PackProblem problem;
  auto pack = ReadLevelPack(file.content.text, problem);
  if (!pack) {
    entry.problem = Located(file.path, problem);
    return entry;
  }
  // Info and level count are copied out first, because the move leaves nothing dependable in
  // `pack`.
  entry.info = pack->info;
  entry.levelCount = pack->levels.size();
  entry.pack = std::move(*pack);
  return entry;
}

// The pack listed before of the same name, if any: the high-score tables are kept by name.
const PackEntry* SameName(const PackChoice& packs, const std::string& name) {
  // Refused entries are passed over, so a third pack of one name is still reported against the
  // first. The pointer returned holds only until the list grows.
  for (const PackEntry& listed : packs.packs) {
    if (listed.Playable() && listed.info.name == name) return &listed;
  }
  return nullptr;
}

}  // namespace

PackChoice ListPacks(const std::vector<ShelfFile>& files, std::vector<std::string>& problems) {
  PackChoice packs;
  packs.packs.push_back(BuiltInEntry());
  for (const ShelfFile& file : files) {
    PackEntry entry = EntryOf(file);
    if (entry.Playable()) {
      if (const PackEntry* first = SameName(packs, entry.info.name)) {
        const std::string listedAs = first->path.empty() ? "the built-in set" : first->path;
        entry.problem = entry.path + ": a pack named '" + entry.info.name +
                        "' is listed already (" + listedAs + ")";
      }
    }
    // Asked again because the name check above may just have given the entry a problem.
    if (!entry.Playable()) {
      problems.push_back(entry.problem);
      if (entry.origin == PackOrigin::kCommandLine) continue;
    } else if (entry.origin == PackOrigin::kCommandLine) {
      // The index the entry gets from the push_back below: with three entries listed it is 3. Of
      // several playable packs from the command line, the last one wins.
      packs.chosen = packs.packs.size();
    }
    packs.packs.push_back(std::move(entry));
  }
  return packs;
}

LevelText LevelsToPlay(const PackChoice& packs, bool demo) {
  if (demo || packs.chosen == 0 || packs.chosen >= packs.packs.size()) return LevelText();
  return LevelTextOf(packs.packs[packs.chosen].pack);
}

}  // namespace quillox
