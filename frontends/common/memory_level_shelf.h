// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level packs kept in memory: the simulator's and the tests' shelf, where nothing touches a real
// folder.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/level_shelf.h"

namespace quillox {

class MemoryLevelShelf : public LevelShelf {
 public:
  std::vector<ShelfFile> List() override {
    std::vector<ShelfFile> listed = files;
    for (const auto& [name, text] : saved) {
      listed.push_back(
          {kPlayerFolder + name, PackOrigin::kPlayer, {StoredText::Kind::kText, text, {}}});
    }
    return listed;
  }

  bool Save(std::string_view fileName, std::string_view text, std::string& savedPath,
            std::string& error) override {
    if (refuseSaving) {
      error = "the levels folder cannot be written";
      return false;
    }
    saved[std::string(fileName)] = std::string(text);
    savedPath = kPlayerFolder + std::string(fileName);
    return true;
  }

  // Where the player's packs seem to be, for the lines that name a file.
  inline static const std::string kPlayerFolder = "levels/";

  std::vector<ShelfFile> files;              // what List gives before the saved packs
  std::map<std::string, std::string> saved;  // the player's packs saved so far, by file name
  bool refuseSaving = false;
};

}  // namespace quillox
