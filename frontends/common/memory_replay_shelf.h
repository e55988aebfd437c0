// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replays kept in memory: the simulator's and the tests' shelf, where nothing touches a real
// folder.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/replay_shelf.h"

namespace quillox {

class MemoryReplayShelf : public ReplayShelf {
 public:
  std::vector<std::string> List() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : replays)
      names.push_back(name);
    return names;
  }

  StoredText Read(std::string_view name) override {
    const auto found = replays.find(std::string(name));
    if (found == replays.end()) return {};
    return {StoredText::Kind::kText, found->second, {}};
  }

  bool Save(std::string_view name, std::string_view text, std::string& error) override {
    if (refuseSaving) {
      error = "the replays folder cannot be written";
      return false;
    }
    replays[std::string(name)] = std::string(text);
    return true;
  }

  void Remove(std::string_view name) override { replays.erase(std::string(name)); }

  std::map<std::string, std::string> replays;  // the replays kept, by file name
  bool refuseSaving = false;
};

}  // namespace quillox
