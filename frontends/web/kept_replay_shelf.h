// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's replays in the browser: the same folder of files as on the desktop, kept in
// IndexedDB like the settings file, so that a high-score table's rows still play their games
// after a reload. Every save and removal is written through to the browser's storage at once.
#include <functional>
#include <memory>

#include "platform/api/replay_shelf.h"

namespace quillox {

class KeptReplayShelf : public ReplayShelf {
 public:
  // `store` writes the kept folders through to the browser, false when that failed.
  KeptReplayShelf(std::unique_ptr<ReplayShelf> folder, std::function<bool()> store)
      : folder_(std::move(folder)), store_(std::move(store)) {}

  std::vector<std::string> List() override { return folder_->List(); }
  StoredText Read(std::string_view name) override { return folder_->Read(name); }
  // The replay is saved in the page's memory either way; the page has said already when the
  // browser keeps nothing.
  bool Save(std::string_view name, std::string_view text, std::string& error) override {
    const bool saved = folder_->Save(name, text, error);
    if (saved) store_();
    return saved;
  }
  void Remove(std::string_view name) override {
    folder_->Remove(name);
    store_();
  }

 private:
  std::unique_ptr<ReplayShelf> folder_;
  std::function<bool()> store_;
};

}  // namespace quillox
