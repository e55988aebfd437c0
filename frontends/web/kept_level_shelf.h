// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's level packs in the browser: the same folder of files as on the desktop, kept in
// IndexedDB like the settings file; every save is written through to the browser's storage at
// once. The browser has no install to ship packs with.
#include <functional>
#include <memory>

#include "platform/api/level_shelf.h"

namespace quillox {

class KeptLevelShelf : public LevelShelf {
 public:
  // `store` writes the kept folders through to the browser, false when that failed.
  KeptLevelShelf(std::unique_ptr<LevelShelf> folder, std::function<bool()> store)
      : folder_(std::move(folder)), store_(std::move(store)) {}

  std::vector<ShelfFile> List() override { return folder_->List(); }
  // The pack is saved in the page's memory either way; the page has said already when the
  // browser keeps nothing.
  bool Save(std::string_view fileName, std::string_view text, std::string& savedPath,
            std::string& error) override {
    const bool saved = folder_->Save(fileName, text, savedPath, error);
    if (saved) store_();
    return saved;
  }

 private:
  std::unique_ptr<LevelShelf> folder_;
  std::function<bool()> store_;
};

}  // namespace quillox
